/*
 * Checks a provider that varies a fill's colour by random offsets to hue, saturation and
 * lightness. Settings are written with apply(), and a provider built from them draws from a seeded
 * generator handed in by pointer. A second generator with the same seed, the twin, predicts the
 * draws or shows how many were taken. An enabled component moves by (upper - lower) * draw + lower
 * and is clamped to 0..1, and the result is opaque. Because draws come from one sequence, their
 * number and order are part of what is tested.
 */
#include "imaging/texturedfillparameters.h"
#include "imaging/variancetexturefillcolourprovider.h"
#include "testregistry.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

namespace {

// One component's settings as a single value, so that a test row can hold them in one column. A
// default-made one is disabled with zero bounds.
struct Variance
{
    bool enabled = false;
    double lower = 0.0;
    double upper = 0.0;
};

// The bounds are passed on unsorted, so rows with lower above upper reach the parameter as
// written.
void apply(TexturedFillVarianceParameter *parameter, const Variance &variance)
{
    parameter->setEnabled(variance.enabled);
    parameter->setVarianceLowerBound(variance.lower);
    parameter->setVarianceUpperBound(variance.upper);
}

} // namespace

// QTest::addColumn() needs the type declared to Qt's meta-type system. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Variance)

class tst_VarianceTextureFillColourProvider : public QObject
{
    Q_OBJECT

private slots:
    void fixedOffsets_data();
    void fixedOffsets();
    void drawsMapOntoTheBounds_data();
    void drawsMapOntoTheBounds();
    void disabledComponentsDrawNothing();
    void rowsOfColoursDrawAsSingleColours_data();
    void rowsOfColoursDrawAsSingleColours();
    void describesItself();
};

void tst_VarianceTextureFillColourProvider::fixedOffsets_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<Variance>("hue");
    QTest::addColumn<Variance>("saturation");
    QTest::addColumn<Variance>("lightness");
    QTest::addColumn<QColor>("expected");

    const Variance off;
    // Equal bounds give the same offset whatever the draw.
    QTest::newRow("all disabled: the colour, opaque") << QColor(255, 0, 0, 128) << off << off << off
                                                      << QColor::fromHslF(0.0f, 1.0f, 0.5f, 1.0f);
    // A grey has hue -1 in Qt. With the offset that is -1 + 0.3 = -0.7, which clamps to the
    // expected 0, while saturation stays 0.
    QTest::newRow("grey keeps no hue")
            << QColor(128, 128, 128) << Variance{true, 0.3, 0.3} << off << off
            << QColor::fromHslF(0.0f, 0.0f, QColor(128, 128, 128).lightnessF(), 1.0f);
    // Lightness is 1.0 + 0.2 = 1.2, clamped to 1.0. Hue is disabled here, so white's hue of -1
    // must pass through without being clamped to 0.
    QTest::newRow("lightness clamps at 1 on white")
            << QColor(Qt::white) << off << off << Variance{true, 0.2, 0.2}
            << QColor::fromHslF(-1.0f, 0.0f, 1.0f, 1.0f);
    QTest::newRow("lightness clamps at 0 on black")
            << QColor(Qt::black) << off << off << Variance{true, -0.3, -0.3}
            << QColor::fromHslF(-1.0f, 0.0f, 0.0f, 1.0f);
    // 0.9 + 0.3 = 1.2 is cut to 1.0. Hue is not treated as a circle, which would give 0.2.
    QTest::newRow("hue past 1 stays 1")
            << QColor::fromHslF(0.9f, 1.0f, 0.5f) << Variance{true, 0.3, 0.3} << off << off
            << QColor::fromHslF(1.0f, 1.0f, 0.5f, 1.0f);
    // 0.1 - 0.3 = -0.2 is cut to 0 and does not wrap round to 0.8.
    QTest::newRow("hue below 0 stays 0")
            << QColor::fromHslF(0.1f, 1.0f, 0.5f) << Variance{true, -0.3, -0.3} << off << off
            << QColor::fromHslF(0.0f, 1.0f, 0.5f, 1.0f);
    const QColor teal = QColor::fromHslF(0.5f, 0.25f, 0.5f);
    // The expected value is built from what teal reads back, not from the literals, since QColor
    // stores its components rounded to 16 bits. Saturation goes from about 0.25 to 0.75.
    QTest::newRow("saturation offset")
            << teal << off << Variance{true, 0.5, 0.5} << off
            << QColor::fromHslF(
                       teal.hslHueF(), float(teal.hslSaturationF() + 0.5), teal.lightnessF(), 1.0f);
}

void tst_VarianceTextureFillColourProvider::fixedOffsets()
{
    QFETCH(QColor, colour);
    QFETCH(Variance, hue);
    QFETCH(Variance, saturation);
    QFETCH(Variance, lightness);
    QFETCH(QColor, expected);

    TexturedFillParameters parameters;
    apply(parameters.hue(), hue);
    apply(parameters.saturation(), saturation);
    apply(parameters.lightness(), lightness);
    // The seed has no influence on the result: with equal bounds the factor (upper - lower) is 0
    // and cancels the draw.
    QRandomGenerator generator(5);
    const VarianceTextureFillColourProvider provider(parameters, &generator);
    for (int i = 0; i < 20; ++i) {
        const QColor varied = provider.colour(colour);
        QCOMPARE(varied, expected);
        // One row starts with alpha 128, so this shows that the alpha is replaced, not carried
        // over.
        QCOMPARE(varied.alpha(), 255);
    }
}

void tst_VarianceTextureFillColourProvider::drawsMapOntoTheBounds_data()
{
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::newRow("symmetric") << -0.2 << 0.2;
    // The width is -0.05 - 0.15 = -0.2, so offsets run downwards from 0.15. A draw of 0.5 gives
    // -0.2 * 0.5 + 0.15 = 0.05.
    QTest::newRow("swapped bounds") << 0.15 << -0.05;
    QTest::newRow("positive only") << 0.0 << 0.1;
}

void tst_VarianceTextureFillColourProvider::drawsMapOntoTheBounds()
{
    QFETCH(double, lower);
    QFETCH(double, upper);

    TexturedFillParameters parameters;
    for (TexturedFillVarianceParameter *parameter :
            {parameters.hue(), parameters.saturation(), parameters.lightness()})
        apply(parameter, Variance{true, lower, upper});
    const QColor colour = QColor::fromHslF(0.5f, 0.5f, 0.5f, 0.25f);
    QRandomGenerator generator(42);
    // The same seed gives the same sequence. The loop has to take exactly as many draws as the
    // provider, or the two drift apart for the remaining rounds.
    QRandomGenerator twin(42);
    const VarianceTextureFillColourProvider provider(parameters, &generator);
    for (int i = 0; i < 50; ++i) {
        // One draw per component, in the order hue, saturation, lightness.
        double components[3] = {colour.hslHueF(), colour.hslSaturationF(), colour.lightnessF()};
        for (double &component : components) {
            // With bounds -0.2 and 0.2 a draw of 0.25 gives 0.4 * 0.25 - 0.2 = -0.1, so a
            // component of 0.5 becomes 0.4.
            const double offset = (upper - lower) * twin.generateDouble() + lower;
            // The min and max are needed because one row has its bounds swapped.
            QVERIFY(offset >= std::min(lower, upper) && offset <= std::max(lower, upper));
            component = std::clamp(component + offset, 0.0, 1.0);
        }
        QCOMPARE(provider.colour(colour),
                QColor::fromHslF(
                        float(components[0]), float(components[1]), float(components[2]), 1.0f));
    }
}

void tst_VarianceTextureFillColourProvider::disabledComponentsDrawNothing()
{
    TexturedFillParameters parameters;
    apply(parameters.saturation(), Variance{true, -0.1, 0.1});
    QRandomGenerator generator(3);
    QRandomGenerator twin(3);
    const VarianceTextureFillColourProvider provider(parameters, &generator);
    const QColor colour = QColor::fromHslF(0.3f, 0.5f, 0.4f);
    for (int i = 0; i < 10; ++i) {
        const QColor varied = provider.colour(colour);
        // Only saturation is enabled, so the twin moves on by one draw per colour.
        twin.generateDouble();
        QCOMPARE(varied.hslHueF(), colour.hslHueF());
        QCOMPARE(varied.lightnessF(), colour.lightnessF());
    }
    // The next numbers agree only if both generators have advanced equally. A draw spent on the
    // disabled hue or lightness would show here.
    QCOMPARE(generator.generate(), twin.generate());
}

void tst_VarianceTextureFillColourProvider::rowsOfColoursDrawAsSingleColours_data()
{
    QTest::addColumn<bool>("hue");
    QTest::addColumn<bool>("saturation");
    QTest::addColumn<bool>("lightness");
    QTest::addColumn<int>("count");
    // 700 colours with three components take 2100 draws; the next two rows take 600 and 257.
    QTest::newRow("all three, several chunks of draws") << true << true << true << 700;
    QTest::newRow("hue and lightness") << true << false << true << 300;
    QTest::newRow("saturation alone") << false << true << false << 257;
    QTest::newRow("none") << false << false << false << 20;
    QTest::newRow("no colours") << true << true << true << 0;
}

void tst_VarianceTextureFillColourProvider::rowsOfColoursDrawAsSingleColours()
{
    QFETCH(bool, hue);
    QFETCH(bool, saturation);
    QFETCH(bool, lightness);
    QFETCH(int, count);

    TexturedFillParameters parameters;
    // Bounds are set even where the row disables a component, and must then have no effect. The
    // saturation bounds are deliberately descending.
    apply(parameters.hue(), Variance{hue, -0.3, 0.25});
    apply(parameters.saturation(), Variance{saturation, 0.4, -0.1});
    apply(parameters.lightness(), Variance{lightness, -0.2, 0.2});
    QRandomGenerator generator(11);
    QRandomGenerator twin(11);
    const VarianceTextureFillColourProvider rows(parameters, &generator);
    const VarianceTextureFillColourProvider singles(parameters, &twin);
    const QColor colour(200, 40, 90, 77);

    // Uneven rows, as a fill asks them, give the colours of single calls in the same order.
    QList<QColor> fromRows;
    // Rows grow as 1, 4, 13, 40, 121 and 364 colours, and the last is cut to what is left. For 700
    // colours the first six make 543, so the seventh holds 157.
    for (int rowLength = 1; fromRows.size() < count; rowLength = rowLength * 3 + 1) {
        QList<QColor> row(std::min<qsizetype>(rowLength, count - fromRows.size()));
        rows.colours(colour, row.data(), row.size());
        fromRows += row;
    }
    QList<QColor> fromSingles;
    for (int i = 0; i < count; ++i)
        fromSingles.append(singles.colour(colour));
    QCOMPARE(fromRows, fromSingles);
    // Equal colours are not enough: drawing ahead for a row must not use up numbers that single
    // calls would leave.
    QCOMPARE(generator.generate(), twin.generate());
}

void tst_VarianceTextureFillColourProvider::describesItself()
{
    TexturedFillParameters parameters;
    // No generator is passed, and nothing below asks this provider for a colour.
    const VarianceTextureFillColourProvider provider(parameters);
    QVERIFY(provider.allowsNoOpFills());
    QVERIFY(provider.canProvideColours());
    QCOMPARE(provider.debugName(), QStringLiteral("VarianceTextureFillColourProvider"));

    // The base class hands the colour back unchanged, alpha of 4 included, whereas the varying
    // provider makes it opaque.
    const FillColourProvider plain;
    QVERIFY(!plain.allowsNoOpFills());
    QVERIFY(plain.canProvideColours());
    QCOMPARE(plain.debugName(), QStringLiteral("FillColourProvider"));
    QCOMPARE(plain.colour(QColor(1, 2, 3, 4)), QColor(1, 2, 3, 4));
}

VEXLO_TEST_GUILESS_MAIN(tst_VarianceTextureFillColourProvider)

#include "tst_variancetexturefillcolourprovider.moc"
