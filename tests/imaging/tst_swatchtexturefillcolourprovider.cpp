/*
 * Checks that SwatchTextureFillColourProvider picks exactly the colours that a plain linear walk
 * through the chances would pick. The walk is written out in the test and draws from a second
 * generator with the same seed, so results can be compared pick by pick instead of statistically.
 * The probability lists stress zeros, widely differing magnitudes and sums close to zero.
 */
#include "imaging/probabilityswatch.h"
#include "imaging/swatchtexturefillcolourprovider.h"
#include "imaging/texturedfillparameters.h"
#include "testregistry.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <limits>

class tst_SwatchTextureFillColourProvider : public QObject
{
    Q_OBJECT

private slots:
    void picksAsTheWalkThroughTheChances_data();
    void picksAsTheWalkThroughTheChances();
};

void tst_SwatchTextureFillColourProvider::picksAsTheWalkThroughTheChances_data()
{
    QTest::addColumn<QList<double>>("probabilities");

    QList<double> uneven;
    QList<double> gappy;
    QList<double> steep;
    // The first list cycles through 1 to 7, the second has a positive value at every third index
    // only, and the third spans 2^-20 to 2^19.
    for (int i = 0; i < 100; ++i) {
        uneven.append(1 + i % 7);
        gappy.append(i % 3 ? 0.0 : 0.5 + i);
        steep.append(std::ldexp(1.0, i % 40 - 20));
    }
    QTest::newRow("one colour") << QList<double>{2.0};
    QTest::newRow("two alike") << QList<double>{1.0, 1.0};
    QTest::newRow("a zero between") << QList<double>{1.0, 0.0, 3.0};
    QTest::newRow("zero first") << QList<double>{0.0, 1.0};
    QTest::newRow("all but the last zero") << QList<double>{0.0, 0.0, 0.0, 0.25};
    QTest::newRow("100 uneven") << uneven;
    QTest::newRow("100, two in three zero") << gappy;
    QTest::newRow("100 of many magnitudes") << steep;
    QTest::newRow("huge and tiny") << QList<double>{1e300, 1e-300, 1e300};
    QTest::newRow("subnormal sum") << QList<double>{std::numeric_limits<double>::denorm_min() * 8,
            std::numeric_limits<double>::denorm_min() * 3};
}

void tst_SwatchTextureFillColourProvider::picksAsTheWalkThroughTheChances()
{
    QFETCH(QList<double>, probabilities);

    TexturedFillParameters parameters;
    parameters.setType(TexturedFillParameters::SwatchFillType);
    QList<QColor> colours;
    // Hue and saturation both rise with the index, so each colour is distinct and a wrong pick
    // cannot pass unnoticed.
    for (qsizetype i = 0; i < probabilities.size(); ++i)
        colours.append(QColor::fromHsv(int(i * 3), 100 + int(i), 200));
    parameters.swatch()->addColoursWithProbabilities(colours, probabilities);
    QCOMPARE(parameters.swatch()->colours().size(), colours.size());

    // The walk written out: chances p/n summed in order, a draw scaled to the sum, and the first
    // colour whose chance reaches what is left of the draw after the chances before it.
    const qsizetype count = probabilities.size();
    QList<double> chances;
    double sum = 0.0;
    for (const double probability : probabilities) {
        chances.append(probability * (1.0 / double(count)));
        sum += chances.last();
    }
    QRandomGenerator twin(2024);
    // For 1, 0, 3 the chances are 1/3, 0 and 1 with sum 4/3. A draw of 0.5 leaves 2/3, then 1/3
    // after the first colour and still 1/3 after the second, so the third is chosen. Stopping at
    // the last index keeps rounding from running past the end.
    const auto walk = [&] {
        double remainder = sum * twin.generateDouble();
        qsizetype chosen = 0;
        while (chosen < count - 1 && chances.at(chosen) < remainder) {
            remainder -= chances.at(chosen);
            ++chosen;
        }
        return colours.at(chosen);
    };

    // A tiny sum counts as zero as well, as in the subnormal row: the warning must come, but the
    // picks must still follow the walk.
    if (qFuzzyIsNull(sum))
        QTest::ignoreMessage(
                QtWarningMsg, "Sum of chances for textured fill swatch colours is zero!");
    QRandomGenerator generator(2024);
    const SwatchTextureFillColourProvider provider(parameters, &generator);
    QList<QColor> picked(20000);
    provider.colours(QColor(Qt::black), picked.data(), picked.size());
    for (qsizetype i = 0; i < picked.size(); ++i)
        QCOMPARE(picked.at(i), walk());
    // Single picks continue the same random sequence after the bulk call, so both ways must draw
    // alike.
    for (int i = 0; i < 100; ++i)
        QCOMPARE(provider.colour(QColor(Qt::black)), walk());
    // An equal next number shows that the provider used up as much random output as the walk, one
    // double per pick, even with a single colour.
    QCOMPARE(generator.generate(), twin.generate());
}

VEXLO_TEST_GUILESS_MAIN(tst_SwatchTextureFillColourProvider)

#include "tst_swatchtexturefillcolourprovider.moc"
