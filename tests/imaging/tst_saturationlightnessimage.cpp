/*
 * Checks the pixels of SaturationLightnessImage against an independent HSL calculation, and its
 * handling of repeated and empty requests. The reference is evaluated at pixel centres and
 * compared with both the painted image and the single-point colourAt, so the two cannot drift
 * apart. Further tests look at the borders of the square, at whether an unchanged request returns
 * the same image data, and at sizes without any pixels.
 */
#include "imaging/saturationlightnessimage.h"
#include "testregistry.h"

#include <QTest>

#include <cmath>

namespace {

// The square's fragment shader, written out in double precision from its definition: saturation
// 1 - y, lightness x, and the usual HSL to RGB mapping for the hue.
QColor shaderReference(double hue, double x, double y)
{
    const double s = 1 - y;
    const double l = x;
    // Almost no saturation counts as exact grey. In a 256 pixel square the bottom row has
    // saturation 0.5/256 and falls under this, while the row above it has 1.5/256 and does not.
    if (s < 1.0 / 256)
        return QColor::fromRgbF(l, l, l);
    // The channels range between p and q. Saturation 1 and lightness 0.25 give q = 0.5 and p = 0,
    // a half-bright pure colour.
    const double q = l < 0.5 ? l * (1 + s) : l + s - s * l;
    const double p = 2 * l - q;
    const auto channel = [p, q](double t) {
        // Wraps the position into 0 to 1, as the thirds added and subtracted below can leave that
        // range; a hue of 1.0 thereby equals 0.0.
        t -= std::floor(t);
        if (t < 1.0 / 6)
            return p + (q - p) * 6 * t;
        if (t < 0.5)
            return q;
        if (t < 2.0 / 3)
            return p + (q - p) * 6 * (2.0 / 3 - t);
        return p;
    };
    return QColor::fromRgbF(channel(hue + 1.0 / 3), channel(hue), channel(hue - 1.0 / 3));
}

bool closeTo(const QColor &actual, const QColor &expected)
{
    // One 8-bit step of difference is allowed for rounding, but the actual colour must be fully
    // opaque.
    return qAbs(actual.red() - expected.red()) <= 1 && qAbs(actual.green() - expected.green()) <= 1
            && qAbs(actual.blue() - expected.blue()) <= 1 && actual.alpha() == 255;
}

} // namespace

class tst_SaturationLightnessImage : public QObject
{
    Q_OBJECT

private slots:
    void pixelsFollowTheShader_data();
    void pixelsFollowTheShader();
    void edgesAreGreyAndWhite();
    void keepsTheImageUntilHueOrSizeChange();
    void emptySizeGivesNoImage();
};

void tst_SaturationLightnessImage::pixelsFollowTheShader_data()
{
    QTest::addColumn<double>("hue");
    QTest::addColumn<QPoint>("pixel");

    QTest::newRow("red, top left") << 0.0 << QPoint(0, 0);
    QTest::newRow("red, top middle") << 0.0 << QPoint(128, 0);
    QTest::newRow("red, centre") << 0.0 << QPoint(128, 128);
    QTest::newRow("green, dark") << 1.0 / 3 << QPoint(40, 60);
    QTest::newRow("cyan, light") << 0.5 << QPoint(200, 30);
    QTest::newRow("violet, pale") << 0.8 << QPoint(170, 220);
    QTest::newRow("full turn, bright") << 1.0 << QPoint(100, 10);
    QTest::newRow("orange, bottom right") << 0.08 << QPoint(255, 255);
}

void tst_SaturationLightnessImage::pixelsFollowTheShader()
{
    QFETCH(double, hue);
    QFETCH(QPoint, pixel);

    SaturationLightnessImage square;
    const QImage image = square.image(hue, QSize(256, 256));
    QCOMPARE(image.size(), QSize(256, 256));
    // Adding half samples the centre: column 128 of 256 lies at 128.5/256, about 0.502.
    const QColor expected = shaderReference(
            hue, (pixel.x() + 0.5) / 256.0, (pixel.y() + 0.5) / 256.0);
    const QColor actual = image.pixelColor(pixel);
    QVERIFY2(closeTo(actual, expected),
            qPrintable(QStringLiteral("%1 instead of %2").arg(actual.name(), expected.name())));
    QVERIFY(closeTo(SaturationLightnessImage::colourAt(
                            hue, (pixel.x() + 0.5) / 256.0, (pixel.y() + 0.5) / 256.0),
            expected));
}

void tst_SaturationLightnessImage::edgesAreGreyAndWhite()
{
    SaturationLightnessImage square;
    for (const double hue : {0.0, 0.25, 0.6, 0.95}) {
        // At 156 pixels the bottom row has saturation 0.5/156, about 0.0032, which is still below
        // 1/256, so its three channels must be exactly equal.
        const QImage image = square.image(hue, QSize(156, 156));
        for (int i = 0; i < 156; ++i) {
            const QColor bottom = image.pixelColor(i, 155);
            QCOMPARE(bottom.red(), bottom.green());
            QCOMPARE(bottom.green(), bottom.blue());
            // The last column's centre has lightness 155.5/156, about 254 of 255, and the first
            // column's about 1, hence the tolerance of 2 on both sides.
            QVERIFY(qAbs(image.pixelColor(155, i).lightness() - 255) <= 2);
            QVERIFY(image.pixelColor(0, i).lightness() <= 2);
        }
    }
}

void tst_SaturationLightnessImage::keepsTheImageUntilHueOrSizeChange()
{
    SaturationLightnessImage square;
    const QImage first = square.image(0.3, QSize(64, 64));
    // Equal cache keys mean the two images share their data, so the second call did not paint
    // again.
    QCOMPARE(square.image(0.3, QSize(64, 64)).cacheKey(), first.cacheKey());

    const QImage otherHue = square.image(0.6, QSize(64, 64));
    QVERIFY(otherHue.cacheKey() != first.cacheKey());
    // The key alone could change while the content stayed stale, so the pixels are compared as
    // well.
    QVERIFY(otherHue != first);

    const QImage otherSize = square.image(0.6, QSize(32, 64));
    QCOMPARE(otherSize.size(), QSize(32, 64));
}

void tst_SaturationLightnessImage::emptySizeGivesNoImage()
{
    SaturationLightnessImage square;
    QVERIFY(square.image(0.5, QSize(0, 10)).isNull());
    QVERIFY(square.image(0.5, QSize(-1, -1)).isNull());
}

VEXLO_TEST_APPLESS_MAIN(tst_SaturationLightnessImage)

#include "tst_saturationlightnessimage.moc"
