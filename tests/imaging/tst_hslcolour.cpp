#include "testregistry.h"
#include "imaging/hslcolour.h"
#include "imaging/rawpixelformat.h"

#include <QColor>
#include <QRandomGenerator>
#include <QTest>

#include <array>
#include <cmath>

namespace {

QString describe(float hue, float saturation, float lightness, float alpha, QRgba64 rgba)
{
    return QStringLiteral("hsl %1 %2 %3 alpha %4, rgba64 %5")
                    .arg(hue)
                    .arg(saturation)
                    .arg(lightness)
                    .arg(alpha)
                    .arg(QString::number(quint64(rgba), 16));
}

QString describe(const QColor &colour)
{
    return describe(colour.hslHueF(), colour.hslSaturationF(), colour.lightnessF(), colour.alphaF(),
            colour.rgba64());
}

QString describe(const HslColour &colour)
{
    return describe(colour.hueF(), colour.saturationF(), colour.lightnessF(), colour.alphaF(),
            colour.toRgba64());
}

bool sameHsl(const HslColour &own, const QColor &toolkit)
{
    return own.hueF() == toolkit.hslHueF() && own.saturationF() == toolkit.hslSaturationF()
            && own.lightnessF() == toolkit.lightnessF() && own.alphaF() == toolkit.alphaF();
}

// Counts the colours on which the conversion differs from QColor's and describes the first, so
// that a fault shows in one message instead of millions.
class Mismatches
{
public:
    template<typename Describe>
    void check(bool same, Describe description)
    {
        if (same)
            return;
        if (mCount++ == 0)
            mFirst = description();
    }

    QString report() const
    {
        return QStringLiteral("%1 differ, first: %2").arg(mCount).arg(mFirst);
    }
    bool none() const { return mCount == 0; }

private:
    qint64 mCount = 0;
    QString mFirst;
};

// Compares the conversion of one RGB colour, both ways: what toHsl() gives, and that converting
// that back gives what QColor's conversion back gives.
void checkFromRgba64(Mismatches &mismatches, QRgba64 rgba)
{
    const QColor toolkit = QColor(rgba).toHsl();
    const HslColour own = HslColour::fromRgba64(rgba);
    mismatches.check(sameHsl(own, toolkit) && own.toRgba64() == toolkit.rgba64(), [&] {
        return QStringLiteral("from rgba64 %1: own %2, QColor %3") .arg(
                QString::number(quint64(rgba), 16), describe(own), describe(toolkit));
    });
}

void checkFromHslF(
        Mismatches &mismatches, float hue, float saturation, float lightness, float alpha)
{
    const QColor toolkit = QColor::fromHslF(hue, saturation, lightness, alpha);
    const HslColour own = HslColour::fromHslF(hue, saturation, lightness, alpha);
    mismatches.check(sameHsl(own, toolkit) && own.toRgba64() == toolkit.rgba64(), [&] {
        return QStringLiteral("from hsl %1 %2 %3 alpha %4: own %5, QColor %6")
                        .arg(hue)
                        .arg(saturation)
                        .arg(lightness)
                        .arg(alpha)
                        .arg(describe(own), describe(toolkit));
    });
}

// The 16-bit values at which the conversion back changes branch or rounds at an edge, and an even
// spread between them.
QList<int> sixteenBitGrid()
{
    QList<int> values{0, 1, 2, 32767, 32768, 65534, 65535};
    for (int i = 1; i < 6; ++i)
        values << i * 65535 / 6 + i % 3;
    return values;
}

} // namespace

class tst_HslColour : public QObject
{
    Q_OBJECT

private slots:
    void fromRgbEqualsTheToolkitOnTheWholeCube();
    void fromRgbEqualsTheToolkitOnUnpremultipliedPixels();
    void fromRgbEqualsTheToolkitOnSixteenBitEdges();
    void toRgbEqualsTheToolkitOnEveryHue();
    void toRgbEqualsTheToolkitOnADenseGrid();
    void fromHslFEqualsTheToolkit();
};

// Every colour that an 8-bit pixel with straight alpha (or none) reads as. The conversion doesn't
// depend on alpha, which passes through.
void tst_HslColour::fromRgbEqualsTheToolkitOnTheWholeCube()
{
    Mismatches mismatches;
    for (int red = 0; red < 256; ++red) {
        for (int green = 0; green < 256; ++green) {
            for (int blue = 0; blue < 256; ++blue) {
                const QRgba64 rgba = QRgba64::fromRgba(red, green, blue, quint8(red ^ blue));
                const QColor toolkit = QColor(rgba).toHsl();
                const HslColour own = HslColour::fromRgba64(rgba);
                mismatches.check(sameHsl(own, toolkit), [&] {
                    return QStringLiteral("rgb %1 %2 %3: own %4, QColor %5")
                                    .arg(red)
                                    .arg(green)
                                    .arg(blue)
                                    .arg(describe(own), describe(toolkit));
                });
            }
        }
    }
    QVERIFY2(mismatches.none(), qPrintable(mismatches.report()));
}

// Semi-transparent premultiplied pixels read as 16-bit components off the 8-bit steps: every
// alpha, with components at the edges of their range and at random within it.
void tst_HslColour::fromRgbEqualsTheToolkitOnUnpremultipliedPixels()
{
    const RawPixelFormat format(QImage::Format_ARGB32_Premultiplied);
    QRandomGenerator random(17);
    Mismatches mismatches;
    for (int alpha = 1; alpha < 256; ++alpha) {
        for (int i = 0; i < 8000; ++i) {
            const auto component = [&](int pick) {
                return pick < 3 ? pick * alpha / 2 : random.bounded(alpha + 1);
            };
            const QRgb pixel = qRgba(
                    component(i % 5), component(i / 5 % 5), component(i / 25 % 5), alpha);
            checkFromRgba64(mismatches, format.components(pixel));
        }
    }
    QVERIFY2(mismatches.none(), qPrintable(mismatches.report()));
}

// Along the edges of the cube and the diagonals of its faces at every 16-bit step, where hues
// come closest to a full turn and lightness and saturation round at their ends.
void tst_HslColour::fromRgbEqualsTheToolkitOnSixteenBitEdges()
{
    Mismatches mismatches;
    for (int step = 0; step < 65536; ++step) {
        for (const int low : {0, 1, 32767}) {
            for (const int high : {65535, 65534, 3}) {
                const quint16 values[3] = {quint16(low), quint16(high), quint16(step)};
                // Every order of the three values.
                for (const auto &order :
                        {std::array{0, 1, 2}, std::array{0, 2, 1}, std::array{1, 0, 2},
                                std::array{1, 2, 0}, std::array{2, 0, 1}, std::array{2, 1, 0}}) {
                    checkFromRgba64(mismatches,
                            qRgba64(values[order[0]], values[order[1]], values[order[2]],
                                    quint16(step ^ 0x5555)));
                }
            }
        }
    }
    QVERIFY2(mismatches.none(), qPrintable(mismatches.report()));
}

// Every hue that QColor stores, none included, on a grid of saturation and lightness.
void tst_HslColour::toRgbEqualsTheToolkitOnEveryHue()
{
    const QList<int> grid = sixteenBitGrid();
    Mismatches mismatches;
    for (int hue = -1; hue <= 36000; ++hue) {
        const float hueF = hue < 0 ? -1.0f : hue / 36000.0f;
        for (const int saturation : grid) {
            for (const int lightness : grid) {
                checkFromHslF(mismatches, hueF, saturation / 65535.0f, lightness / 65535.0f,
                        float((hue + 1) % 256) / 255.0f);
            }
        }
    }
    QVERIFY2(mismatches.none(), qPrintable(mismatches.report()));
}

// Saturation and lightness every few steps over their whole range, with the hue walking through
// its range meanwhile.
void tst_HslColour::toRgbEqualsTheToolkitOnADenseGrid()
{
    Mismatches mismatches;
    int hue = 0;
    for (int saturation = 0; saturation <= 65535; saturation += 23) {
        for (int lightness = 0; lightness <= 65535; lightness += 29) {
            hue = (hue + 7919) % 36001;
            checkFromHslF(
                    mismatches, hue / 36000.0f, saturation / 65535.0f, lightness / 65535.0f, 1.0f);
        }
    }
    QVERIFY2(mismatches.none(), qPrintable(mismatches.report()));
}

// The adjustments and fills pass components computed in double precision, which fall between the
// stored steps and have to round as QColor rounds them.
void tst_HslColour::fromHslFEqualsTheToolkit()
{
    QRandomGenerator random(29);
    Mismatches mismatches;
    const float edges[] = {0.0f, 1.0f, 0.5f, std::nextafter(0.5f, 0.0f), 1.0f / 3.0f, 2.0f / 3.0f,
            std::nextafter(1.0f, 0.0f), std::nextafter(0.0f, 1.0f)};
    for (const float hue : edges) {
        for (const float saturation : edges) {
            for (const float lightness : edges) {
                for (const float alpha : edges)
                    checkFromHslF(mismatches, hue, saturation, lightness, alpha);
                checkFromHslF(mismatches, -1.0f, saturation, lightness, hue);
            }
        }
    }
    for (int i = 0; i < 2000000; ++i) {
        checkFromHslF(mismatches, float(random.generateDouble()), float(random.generateDouble()),
                float(random.generateDouble()), float(random.generateDouble()));
    }
    QVERIFY2(mismatches.none(), qPrintable(mismatches.report()));
}

VEXLO_TEST_GUILESS_MAIN(tst_HslColour)

#include "tst_hslcolour.moc"
