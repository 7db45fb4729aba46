/*
 * Checks the image functions (filling, moving, turning, adjusting and rearranging images, and
 * collecting their colours) against pixels worked out by hand or computed by a slower, plain loop.
 * Helpers build inputs whose colours follow from position, so a test can tell which source pixel
 * ended up where. Premultiplied storage rounds semi-transparent colours, so expected values go
 * through the same format or are given a tolerance of one step. Random inputs come from generators
 * with fixed seeds, so a failing run repeats exactly. The tests share no state, and each builds
 * its own images.
 */
#include "imaging/imageutils.h"
#include "storedcolour.h"
#include "testregistry.h"

#include <QMetaEnum>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

// A small image whose every pixel has its own opaque colour, so that moves and turns can be traced.
QImage numberedImage(
        int width, int height, QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    // The new image's memory is uninitialised, so the loops below have to set every pixel. The
    // colours are opaque and so survive premultiplied storage exactly.
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y) {
        // Red encodes the column and green the row: pixel (2, 1) gets (50, 30, 100). The
        // components stay within 255 only up to coordinate 12, where 10 + 20 * 12 = 250, so images
        // must be no larger than 13 x 13.
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, QColor(10 + 20 * x, 10 + 20 * y, 100));
    }
    return image;
}

// Repeats the formula of numberedImage(), so that a test can name the colour that a source pixel
// had. The two have to change together.
QColor numberedColour(int x, int y)
{
    return QColor(10 + 20 * x, 10 + 20 * y, 100);
}

// A sheet of cells, each filled with its own half-transparent colour, numbered in reading order
// from firstColour.
QImage sheet(const QSize &size, const QSize &cell, int firstColour = 0)
{
    QImage image(size, QImage::Format_ARGB32);
    // Needed for the pixels that belong to no cell, which would otherwise keep whatever the memory
    // held.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Source mode writes the fill colour together with its alpha instead of blending it with the
    // pixels below.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Integer division leaves out a strip narrower than a cell: a width of 70 with cells of 16
    // gives 4 columns and 6 transparent pixels. A cell wider than the sheet gives 0 columns, and
    // then the loop never runs, so its division by columns isn't reached.
    const int columns = size.width() / cell.width();
    // Cell i goes to column i % columns and row i / columns: cell 5 of a sheet with 4 columns of
    // 16 x 16 cells starts at (16, 16). The components stay in range while firstColour + i is at
    // most 12. The largest use here, 8 cells from 3, ends at 10 and so at 200.
    for (int i = 0; i < columns * (size.height() / cell.height()); ++i)
        painter.fillRect(
                QRect(QPoint((i % columns) * cell.width(), (i / columns) * cell.height()), cell),
                QColor(20 * (firstColour + i), 255 - 20 * (firstColour + i), 7 * i, 200));
    return image;
}

// Compares exactly, so a semi-transparent colour has to be given as the image's format reads it
// back, not as it was set. QRect's bottom() and right() are the last row and column inside the
// rect, hence the inclusive loops. An empty rect counts as uniform.
bool isUniform(const QImage &image, const QRect &rect, const QColor &colour)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.pixelColor(x, y) != colour)
                return false;
        }
    }
    return true;
}

// Builds an ARGB32 image from a random palette. A palette smaller than the pixel count makes
// colours repeat, which the tests of remembered conversions and of colour counting rely on.
QImage randomImage(QRandomGenerator &random, int width, int height, int colourCount)
{
    QList<QRgb> palette;
    for (int i = 0; i < colourCount; ++i)
        palette << random.generate();
    // Edge cases that random values would hardly hit: two fully transparent colours that differ
    // only in their red, and opaque black. ARGB32 keeps the two transparent ones apart, while
    // premultiplied storage turns both into 0. The palette thus holds colourCount + 3 entries.
    palette << 0x00000000 << 0x00ff0000 << 0xff000000;
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, palette.at(random.bounded(int(palette.size()))));
    }
    return image;
}

// What modifyHsl() makes of one 8-bit colour, the plain way through QColor's own HSL conversions.
QColor adjustedThroughQColor(const QColor &colour, double hue, double saturation, double lightness,
        double alpha, AlphaAdjustment::AlphaAdjustmentFlags flags)
{
    // QColor gives a grey the hue -1, so after any shift of up to 1 the sum is at most 0 and
    // clamps to 0.
    const QColor hsl = colour.toHsl();
    // An 8-bit alpha reads as exactly nothing or as full at 0 and 255 only.
    const AlphaAdjustment::AlphaAdjustmentOption guard = colour.alpha() == 0
            ? AlphaAdjustment::DoNotModifyFullyTransparentPixels
            : colour.alpha() == 255 ? AlphaAdjustment::DoNotModifyFullyOpaquePixels
                                    : AlphaAdjustment::DefaultAlphaAdjustment;
    // The default option is 0 and matches no flag, so a partly transparent pixel gets its alpha
    // adjusted whatever the flags say. Only alpha 0 and alpha 255 can be kept, each by its own
    // flag.
    const bool keepAlpha = flags.testAnyFlag(guard);
    // The sum is made and clamped in double and narrowed to float only at the end. Narrowing
    // earlier could round to a different stored step than the code under test reaches.
    const auto clamped = [](double value) {
        return float(std::clamp(value, 0.0, 1.0));
    };
    return QColor::fromHslF(clamped(hsl.hslHueF() + hue),
            clamped(hsl.hslSaturationF() + saturation), clamped(hsl.lightnessF() + lightness),
            keepAlpha ? hsl.alphaF() : clamped(hsl.alphaF() + alpha));
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself:
// it runs before its namesake and fills the table whose rows the namesake reads with QFETCH, so
// column names and types must match on both sides.
class tst_ImageUtils : public QObject
{
    Q_OBJECT

private slots:
    void filledImage();
    void portionsOfImages();
    void moveContents();
    void resizeContents();
    void ensureWithinArea_data();
    void ensureWithinArea();
    void rotate_data();
    void rotate();
    void rotateAreaWithinImage_data();
    void rotateAreaWithinImage();
    void modifyHsl_data();
    void modifyHsl();
    void modifyHslGreyTurnsRed();
    void modifyHslAgreesAcrossFormats_data();
    void modifyHslAgreesAcrossFormats();
    void modifyHslLeavesIndexedImages();
    void modifyHslEqualsTheToolkit_data();
    void modifyHslEqualsTheToolkit();
    void alphaAdjustmentFlagsHaveKeyNames();
    void strokeRectWithDashes();
    void rearrangeContentsIntoGrid_data();
    void rearrangeContentsIntoGrid();
    void rearrangeContentsIntoGridRefuses_data();
    void rearrangeContentsIntoGridRefuses();
    void pasteAcrossLayers();
    void pasteAcrossLayersRefuses_data();
    void pasteAcrossLayersRefuses();
    void uniqueColours_data();
    void uniqueColours();
    void uniqueColoursKeepWhatTheListHeld();
    void uniqueColoursStopOnInterruption();
    void uniqueColoursEqualALinearSearch_data();
    void uniqueColoursEqualALinearSearch();
    void uniqueColoursOfAPng();
    void max256UniqueArgbColours();
};

void tst_ImageUtils::filledImage()
{
    const QImage image = ImageUtils::filledImage(3, 2, QColor(255, 0, 0, 128));
    QCOMPARE(image.size(), QSize(3, 2));
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    // The expected colour is taken for the image's own format, since red at alpha 128 is stored
    // premultiplied and may not read back exactly as it was given.
    QVERIFY(isUniform(image, image.rect(), storedColour(QColor(255, 0, 0, 128), image.format())));
    QCOMPARE(ImageUtils::filledImage(QSize(3, 2), QColor(255, 0, 0, 128)), image);
    // A size of zero is not an error here: the result is simply a null image.
    QVERIFY(ImageUtils::filledImage(0, 0, Qt::red).isNull());
}

void tst_ImageUtils::portionsOfImages()
{
    const QImage image = ImageUtils::filledImage(3, 2, Qt::white);
    const QImage halfRed = ImageUtils::filledImage(1, 1, QColor(255, 0, 0, 128));
    // The portion's size plays no part; the image is drawn at its own size.
    const QRect portion(1, 1, 5, 5);

    const QImage painted = ImageUtils::paintImageOntoPortionOfImage(image, portion, halfRed);
    // Painting blends: red at alpha 128 over white leaves green at 255 * (1 - 128 / 255) = 127,
    // with one step allowed for rounding, and the white below keeps the result opaque. The
    // neighbour (2, 1) lies within the portion but outside the 1 x 1 image, so it stays white.
    QCOMPARE(painted.pixelColor(1, 1).alpha(), 255);
    QVERIFY(qAbs(painted.pixelColor(1, 1).green() - 127) <= 1);
    QCOMPARE(painted.pixelColor(2, 1), QColor(Qt::white));

    const QImage replaced = ImageUtils::replacePortionOfImage(image, portion, halfRed);
    // Replacing, unlike painting, takes over the new pixel's alpha, so the white below no longer
    // shows through.
    QCOMPARE(replaced.pixelColor(1, 1), storedColour(QColor(255, 0, 0, 128), replaced.format()));
    QCOMPARE(replaced.pixelColor(2, 1), QColor(Qt::white));

    const QImage erased = ImageUtils::erasePortionOfImage(image, portion);
    // Erasing does go by the portion's size, cut to the image: (1, 1) with 5 x 5 on a 3 x 2 image
    // leaves a strip of 2 x 1. The two checks after it cover the rest of the image.
    QVERIFY(isUniform(erased, QRect(1, 1, 2, 1), Qt::transparent));
    QVERIFY(isUniform(erased, QRect(0, 0, 3, 1), Qt::white));
    QVERIFY(isUniform(erased, QRect(0, 1, 1, 1), Qt::white));

    // The three calls return new images, and their input must still be untouched.
    QVERIFY(isUniform(image, image.rect(), Qt::white));
}

void tst_ImageUtils::moveContents()
{
    // RGB32 has no alpha, while the pixels uncovered by a move have to become transparent. That is
    // why the result is expected in another format than the source.
    const QImage image = numberedImage(4, 4, QImage::Format_RGB32);
    const QImage moved = ImageUtils::moveContents(image, 3, -2);
    QCOMPARE(moved.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(moved.size(), image.size());
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // A shift by (3, -2) brings source pixel (x - 3, y + 2) to (x, y). In a 4 x 4 image
            // only column 3 and rows 0 and 1 have such a source: (0, 2) lands on (3, 0) and (0, 3)
            // on (3, 1). What moves out does not come back in on the other side.
            const QColor expected = x == 3 && y < 2 ? numberedColour(0, y + 2)
                                                    : QColor(Qt::transparent);
            QCOMPARE(moved.pixelColor(x, y), expected);
        }
    }
}

void tst_ImageUtils::resizeContents()
{
    QImage image(2, 1, QImage::Format_ARGB32_Premultiplied);
    image.setPixelColor(0, 0, Qt::red);
    image.setPixelColor(1, 0, Qt::blue);

    const QImage fast = ImageUtils::resizeContents(image, QSize(4, 2), false);
    QCOMPARE(fast.size(), QSize(4, 2));
    // Without smoothing each source pixel becomes a solid 2 x 2 block, with no mixed colours at
    // the seam.
    QVERIFY(isUniform(fast, QRect(0, 0, 2, 2), Qt::red));
    QVERIFY(isUniform(fast, QRect(2, 0, 2, 2), Qt::blue));
    QCOMPARE(ImageUtils::resizeContents(image, 4, 2, false), fast);

    const QImage smooth = ImageUtils::resizeContents(image, 4, 1, true);
    // With smoothing the second of the four pixels lies close enough to the seam to take in some
    // blue.
    QVERIFY(smooth.pixelColor(1, 0) != QColor(Qt::red));
    QVERIFY(smooth.pixelColor(1, 0).blue() > 0);

    QVERIFY(ImageUtils::resizeContents(image, QSize(0, 3), false).isNull());
}

void tst_ImageUtils::ensureWithinArea_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("inside") << QRect(2, 3, 4, 3) << QSize(10, 10) << QRect(2, 3, 4, 3);
    // The rect ends at 8 + 4 = 12, two past the edge, so it moves left by 2 to 6. Its size never
    // changes in these rows.
    QTest::newRow("past the right edge") << QRect(8, 2, 4, 3) << QSize(10, 10) << QRect(6, 2, 4, 3);
    QTest::newRow("before the top-left")
            << QRect(-2, -1, 4, 3) << QSize(10, 10) << QRect(0, 0, 4, 3);
    QTest::newRow("past the bottom") << QRect(1, 9, 4, 3) << QSize(10, 10) << QRect(1, 7, 4, 3);
    // A rect too wide to fit is aligned with the right edge, at 10 - 12 = -2, and so hangs out on
    // the left. Callers can't take a result of zero or more for granted.
    QTest::newRow("wider than the area")
            << QRect(0, 0, 12, 3) << QSize(10, 10) << QRect(-2, 0, 12, 3);
    // Ending exactly at 10 still counts as inside, so the rect must not move.
    QTest::newRow("flush with the edges")
            << QRect(6, 7, 4, 3) << QSize(10, 10) << QRect(6, 7, 4, 3);
}

void tst_ImageUtils::ensureWithinArea()
{
    QFETCH(QRect, rect);
    QFETCH(QSize, size);
    QFETCH(QRect, expected);
    QCOMPARE(ImageUtils::ensureWithinArea(rect, size), expected);
}

void tst_ImageUtils::rotate_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<QSize>("size");
    // Where the old top-left and top-right pixels of a 3 x 2 image go.
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QPoint>("topRight");

    // Positive angles turn clockwise: with 3 x 2 becoming 2 x 3, pixel (x, y) goes to (1 - y, x),
    // so (2, 0) goes to (1, 2). For -90 it goes to (y, 2 - x).
    QTest::newRow("90") << 90 << QSize(2, 3) << QPoint(1, 0) << QPoint(1, 2);
    QTest::newRow("-90") << -90 << QSize(2, 3) << QPoint(0, 2) << QPoint(0, 0);
    QTest::newRow("180") << 180 << QSize(3, 2) << QPoint(2, 1) << QPoint(0, 1);
    QTest::newRow("360") << 360 << QSize(3, 2) << QPoint(0, 0) << QPoint(2, 0);
}

void tst_ImageUtils::rotate()
{
    QFETCH(int, angle);
    QFETCH(QSize, size);
    QFETCH(QPoint, topLeft);
    QFETCH(QPoint, topRight);

    const QImage turned = ImageUtils::rotate(numberedImage(3, 2), angle);
    QCOMPARE(turned.size(), size);
    // The size is the same for 90 and -90, so only the places of two corner pixels show which way
    // the image was turned.
    QCOMPARE(turned.pixelColor(topLeft), numberedColour(0, 0));
    QCOMPARE(turned.pixelColor(topRight), numberedColour(2, 0));
}

void tst_ImageUtils::rotateAreaWithinImage_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<int>("angle");
    QTest::addColumn<QRect>("expectedArea");

    // The area turns about its centre: 4 x 2 around (2, 1) becomes 2 x 4 starting at (1, -1),
    // which is then moved down to y = 0.
    QTest::newRow("quarter turn moved down into the image")
            << QSize(4, 4) << QRect(0, 0, 4, 2) << 90 << QRect(1, 0, 2, 4);
    QTest::newRow("half turn in place")
            << QSize(5, 5) << QRect(1, 1, 3, 2) << 180 << QRect(1, 1, 3, 2);
    // Around the centre (4, 2) the turned area would be 4 x 2 at (2, 1) and end at 6 in an image 5
    // wide, so it moves left to 1.
    QTest::newRow("moved left from the right edge")
            << QSize(5, 5) << QRect(3, 0, 2, 4) << 90 << QRect(1, 1, 4, 2);
    // Around the centre (2, 3) the turned area would start at (1, 1) and end at 5 in an image 4
    // high, so it moves up to 0.
    QTest::newRow("moved up from the bottom edge")
            << QSize(6, 4) << QRect(0, 2, 4, 2) << -90 << QRect(1, 0, 2, 4);
    // Turned areas larger than the image are cut to it and start at its edge, not before it.
    QTest::newRow("taller than the image")
            << QSize(4, 2) << QRect(0, 0, 4, 2) << 90 << QRect(1, 0, 2, 2);
    QTest::newRow("wider than the image")
            << QSize(2, 4) << QRect(0, 0, 2, 4) << 90 << QRect(0, 1, 2, 2);
    QTest::newRow("both larger") << QSize(3, 3) << QRect(0, 1, 3, 1) << 45 << QRect(0, 0, 3, 3);
}

void tst_ImageUtils::rotateAreaWithinImage()
{
    QFETCH(QSize, imageSize);
    QFETCH(QRect, area);
    QFETCH(int, angle);
    QFETCH(QRect, expectedArea);

    const QImage image = numberedImage(imageSize.width(), imageSize.height());
    QRect rotatedArea;
    // The call returns the turned pixels and writes the place they belong to into rotatedArea. The
    // two have to agree in size, and the area must lie wholly within the image.
    const QImage contents = ImageUtils::rotateAreaWithinImage(image, area, angle, rotatedArea);
    QCOMPARE(rotatedArea, expectedArea);
    QVERIFY(QRect(QPoint(0, 0), imageSize).contains(rotatedArea));
    QCOMPARE(contents.size(), rotatedArea.size());
    // The contents are the turned area, cut to their top-left part where the image is smaller.
    const QImage turned = ImageUtils::rotate(image.copy(area), angle);
    QCOMPARE(contents, turned.copy(QRect(QPoint(0, 0), rotatedArea.size())));
}

void tst_ImageUtils::modifyHsl_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<double>("alpha");
    // The flags travel through the table as int, so each row casts them, and the test turns them
    // back into AlphaAdjustmentFlags.
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("expectedAlpha");

    using namespace AlphaAdjustment;
    const QColor transparent(Qt::transparent);
    // Alpha is shifted on a scale of 0 to 1 and then clamped: 64 raised by 0.5 gives 0.251 + 0.5 =
    // 0.751, about 191, while 128 lowered by 0.6 falls below zero and becomes 0.
    const QColor quarter(0, 0, 255, 64);
    const QColor half(0, 0, 255, 128);
    const QColor opaque(0, 0, 255);
    QTest::newRow("no flag, transparent raised")
            << transparent << 0.5 << int(DefaultAlphaAdjustment) << 128;
    QTest::newRow("no flag, opaque lowered")
            << opaque << -0.5 << int(DefaultAlphaAdjustment) << 128;
    QTest::newRow("keep transparent: transparent")
            << transparent << 0.5 << int(DoNotModifyFullyTransparentPixels) << 0;
    // The flag guards only a pixel that starts at alpha 0. A nearly transparent one is raised as
    // usual.
    QTest::newRow("keep transparent: quarter raised")
            << quarter << 0.5 << int(DoNotModifyFullyTransparentPixels) << 191;
    QTest::newRow("keep opaque: opaque")
            << opaque << -0.5 << int(DoNotModifyFullyOpaquePixels) << 255;
    QTest::newRow("keep opaque: half lowered to nothing")
            << half << -0.6 << int(DoNotModifyFullyOpaquePixels) << 0;
    QTest::newRow("keep both: transparent")
            << transparent << 0.5
            << int(DoNotModifyFullyTransparentPixels | DoNotModifyFullyOpaquePixels) << 0;
    QTest::newRow("keep both: opaque")
            << opaque << -0.5
            << int(DoNotModifyFullyTransparentPixels | DoNotModifyFullyOpaquePixels) << 255;
    // The guards look at the alpha before the adjustment, so a pixel may still arrive at 255, as
    // here, or at 0, as in the row that lowers half to nothing.
    QTest::newRow("keep both: half raised to full")
            << half << 0.7 << int(DoNotModifyFullyTransparentPixels | DoNotModifyFullyOpaquePixels)
            << 255;
}

void tst_ImageUtils::modifyHsl()
{
    QFETCH(QColor, colour);
    QFETCH(double, alpha);
    QFETCH(int, flags);
    QFETCH(int, expectedAlpha);

    for (const QImage::Format format :
            {QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGBA8888}) {
        QImage image(2, 1, format);
        image.setPixelColor(0, 0, colour);
        // Two equal pixels side by side have to come out equal, however the second result is
        // obtained. The last check of the loop compares them.
        image.setPixelColor(1, 0, colour);
        ImageUtils::modifyHsl(
                image, 0.0, 0.0, 0.0, alpha, AlphaAdjustment::AlphaAdjustmentFlags(flags));
        // One step of tolerance, because a shift by a half falls between 8-bit steps: 0.5 * 255 =
        // 127.5.
        QVERIFY2(qAbs(image.pixelColor(0, 0).alpha() - expectedAlpha) <= 1,
                qPrintable(image.pixelColor(0, 0).name(QColor::HexArgb)));
        QCOMPARE(image.pixelColor(1, 0), image.pixelColor(0, 0));
    }
}

void tst_ImageUtils::modifyHslGreyTurnsRed()
{
    // A grey's hue is -1 and clamps to 0, red, once saturation gives it a colour; the flags guard
    // alpha only, so the transparent pixel's colour changes all the same.
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixelColor(0, 0, QColor(128, 128, 128));
    // Set as a raw value: ARGB32 keeps the grey next to alpha 0, whereas premultiplied storage
    // would reduce it to black.
    image.setPixel(1, 0, qRgba(100, 100, 100, 0));
    ImageUtils::modifyHsl(
            image, 0.0, 0.5, 0.1, 0.0, AlphaAdjustment::DoNotModifyFullyTransparentPixels);
    const QColor reddish = image.pixelColor(0, 0);
    QVERIFY(reddish.red() > reddish.green());
    // Hue 0 is pure red, on which green and blue are equal. Any difference would mean that the
    // grey got another hue.
    QCOMPARE(reddish.green(), reddish.blue());
    QCOMPARE(reddish.hslHue(), 0);
    QVERIFY(image.pixelColor(1, 0).red() > image.pixelColor(1, 0).green());
    QCOMPARE(image.pixelColor(1, 0).alpha(), 0);
}

void tst_ImageUtils::modifyHslAgreesAcrossFormats_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QImage::Format>("colourFormat");
    // The same 8-bit storage in a byte order that the scan-line path doesn't take.
    QTest::newRow("ARGB32") << QImage::Format_ARGB32 << QImage::Format_RGBA8888;
    QTest::newRow("premultiplied")
            << QImage::Format_ARGB32_Premultiplied << QImage::Format_RGBA8888_Premultiplied;
    QTest::newRow("RGB32") << QImage::Format_RGB32 << QImage::Format_RGBX8888;
}

void tst_ImageUtils::modifyHslAgreesAcrossFormats()
{
    QFETCH(QImage::Format, format);
    QFETCH(QImage::Format, colourFormat);

    QRandomGenerator random(21);
    // Odd rounds use few colours, so that nearly every pixel repeats an earlier one. Even rounds
    // use thousands.
    for (int round = 0; round < 20; ++round) {
        // Up to thousands of colours, so that remembered conversions get replaced.
        const QImage source
                = randomImage(random, 64, 64, round % 2 ? 8 : 4000).convertToFormat(format);
        QImage fast = source;
        // Converted before the adjustment, so that both images start from the same components and
        // differ only in their byte order.
        QImage slow = source.convertToFormat(colourFormat);
        // bounded(2.0) lies in 0 to 2 with 2 left out, so the shift runs from -1 up to just below
        // 1, the whole range in both directions.
        const double hue = random.bounded(2.0) - 1.0;
        const double alpha = random.bounded(2.0) - 1.0;
        const auto flags = AlphaAdjustment::AlphaAdjustmentFlags(random.bounded(4));
        ImageUtils::modifyHsl(fast, hue, 0.3, -0.2, alpha, flags);
        ImageUtils::modifyHsl(slow, hue, 0.3, -0.2, alpha, flags);
        QCOMPARE(fast.convertToFormat(colourFormat), slow);
        // Without this, a call that changed nothing would pass, since two untouched images agree
        // as well.
        QVERIFY(fast != source);
    }
}

void tst_ImageUtils::modifyHslEqualsTheToolkit_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("ARGB32") << QImage::Format_ARGB32;
    QTest::newRow("premultiplied") << QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("RGB32") << QImage::Format_RGB32;
    // The source starts out with 8-bit components, so even in this format its alphas lie on whole
    // 8-bit steps, and the tests for 0 and 255 in adjustedThroughQColor() stay exact.
    QTest::newRow("RGBA64, through QColor") << QImage::Format_RGBA64;
}

// Large enough to be worked in bands on several threads, with colours enough to crowd the
// remembered conversions, against every pixel done the plain way.
void tst_ImageUtils::modifyHslEqualsTheToolkit()
{
    QFETCH(QImage::Format, format);

    QRandomGenerator random(31);
    // That makes 210000 pixels drawn from 50003 colours, so each colour turns up about four times,
    // usually far apart.
    const QImage source = randomImage(random, 300, 700, 50000).convertToFormat(format);
    for (int round = 0; round < 3; ++round) {
        const double hue = random.bounded(2.0) - 1.0;
        const double saturation = random.bounded(2.0) - 1.0;
        // Half the range of the other shifts: one near -1 or 1 would clamp almost every pixel to
        // black or white and hide errors in hue and saturation.
        const double lightness = random.bounded(1.0) - 0.5;
        // The first round leaves alpha alone, so that the case of no alpha shift is covered as
        // well.
        const double alpha = round == 0 ? 0.0 : random.bounded(2.0) - 1.0;
        // The round number serves as the flag value, and 0 is the default without guards.
        const auto flags = AlphaAdjustment::AlphaAdjustmentFlags(round);
        QImage adjusted = source;
        ImageUtils::modifyHsl(adjusted, hue, saturation, lightness, alpha, flags);
        QImage expected = source;
        for (int y = 0; y < source.height(); ++y) {
            for (int x = 0; x < source.width(); ++x) {
                // Reads from source and writes to expected, so no pixel is adjusted twice. Writing
                // through setPixelColor() rounds the result to the format under test, which lets
                // the comparison below be exact.
                expected.setPixelColor(x, y,
                        adjustedThroughQColor(
                                source.pixelColor(x, y), hue, saturation, lightness, alpha, flags));
            }
        }
        QCOMPARE(adjusted, expected);
    }
}

void tst_ImageUtils::modifyHslLeavesIndexedImages()
{
    QImage image = numberedImage(2, 2).convertToFormat(QImage::Format_Indexed8);
    // A deep copy, so that a write into the image's pixels can't show up in the reference too.
    const QImage before = image.copy();
    // Has to come before the call. It also makes the warning compulsory: the test fails if no
    // matching message arrives. The pattern is anchored at the start only, so the rest of the text
    // may vary.
    QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QStringLiteral("^Cannot adjust the colours of an image with the indexed format")));
    ImageUtils::modifyHsl(image, 0.5, 0.5, 0.5, 0.5, AlphaAdjustment::DefaultAlphaAdjustment);
    QCOMPARE(image, before);
}

void tst_ImageUtils::alphaAdjustmentFlagsHaveKeyNames()
{
    const QMetaEnum flags = QMetaEnum::fromType<AlphaAdjustment::AlphaAdjustmentFlags>();
    QVERIFY(flags.isFlag());
    // The key names are fixed here as text, so renaming an enum value breaks this test even though
    // the code still compiles.
    QCOMPARE(QByteArray(flags.valueToKeys(AlphaAdjustment::DoNotModifyFullyTransparentPixels
                     | AlphaAdjustment::DoNotModifyFullyOpaquePixels)),
            QByteArray("DoNotModifyFullyTransparentPixels|DoNotModifyFullyOpaquePixels"));
    // keyToValue() returns -1 for a name it doesn't know, so 0 shows that the default has a key of
    // its own.
    QCOMPARE(flags.keyToValue("DefaultAlphaAdjustment"), 0);
}

void tst_ImageUtils::strokeRectWithDashes()
{
    // Two pixels wider and higher than the stroked rect, which leaves a margin of one pixel where
    // strokes that stray outwards would show.
    QImage image = ImageUtils::filledImage(14, 14, Qt::transparent);
    QPainter painter(&image);
    // An opacity other than the default, to check that the caller's setting is still in force
    // after the call.
    painter.setOpacity(0.5);
    ImageUtils::strokeRectWithDashes(&painter, QRect(1, 1, 12, 12));
    QCOMPARE(painter.opacity(), 0.5);
    // Ends the painting before the pixels are read.
    painter.end();

    // Dashes of four pixels along the edge pixels, dark first, then light.
    const QColor dark = storedColour(QColor(0, 0, 0, 90), image.format());
    const QColor light = storedColour(QColor(255, 255, 255, 90), image.format());
    QCOMPARE(image.pixelColor(2, 1), dark);
    QCOMPARE(image.pixelColor(7, 1), light);
    // The pattern runs on round the corner: 11 pixels along the top, so the right edge goes on
    // with the third dark dash and the second light one starts at its third pixel.
    QCOMPARE(image.pixelColor(12, 2), dark);
    QCOMPARE(image.pixelColor(12, 4), light);
    QCOMPARE(image.pixelColor(12, 7), dark);
    // The frame must be exactly one pixel thick: the inside from 2 to 11 stays clear, and so do
    // the margin rows 0 and 13.
    QVERIFY(isUniform(image, QRect(2, 2, 10, 10), Qt::transparent));
    QVERIFY(isUniform(image, QRect(0, 0, 14, 1), Qt::transparent));
    QVERIFY(isUniform(image, QRect(0, 13, 14, 1), Qt::transparent));
}

void tst_ImageUtils::rearrangeContentsIntoGrid_data()
{
    QTest::addColumn<QSize>("sheetSize");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cellWidth");
    // oldColumns is the number of whole cells in a row of the source, needed to find where a cell
    // came from. cellCount is the number of cells that carry over into the new grid; the places
    // after them stay transparent.
    QTest::addColumn<int>("oldColumns");
    QTest::addColumn<int>("cellCount");

    // Cells keep their reading order rather than their place: cell 5 sits at column 1, row 1 of
    // the old grid and goes to column 1, row 2 of the new one.
    QTest::newRow("4 x 2 into 2 x 4") << QSize(64, 32) << 2 << 4 << 16 << 4 << 8;
    // Eight old cells meet 3 x 2 = 6 places, so the last two are lost.
    QTest::newRow("shrinking drops cells") << QSize(64, 32) << 3 << 2 << 16 << 4 << 6;
    QTest::newRow("growing adds transparent cells") << QSize(64, 32) << 5 << 2 << 16 << 4 << 8;
    QTest::newRow("partial strip dropped") << QSize(70, 32) << 4 << 2 << 16 << 4 << 8;
    // No whole cell fits into the source, so the result is all transparent but still has the full
    // size of 160 x 16. With cellCount at 0 the test never divides by oldColumns.
    QTest::newRow("cell wider than the image") << QSize(64, 32) << 2 << 1 << 80 << 0 << 0;
}

void tst_ImageUtils::rearrangeContentsIntoGrid()
{
    QFETCH(QSize, sheetSize);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, cellWidth);
    QFETCH(int, oldColumns);
    QFETCH(int, cellCount);

    const QSize cell(cellWidth, 16);
    // Two layers: a sheet as a PNG opens (ARGB32) and a premultiplied one with other colours.
    const QList<QImage> layers{sheet(sheetSize, cell),
            sheet(sheetSize, cell, 3).convertToFormat(QImage::Format_ARGB32_Premultiplied)};
    const QList<QImage> rearranged = ImageUtils::rearrangeContentsIntoGrid(
            layers, cellWidth, 16, columns, rows);
    QCOMPARE(rearranged.size(), 2);
    for (int layer = 0; layer < 2; ++layer) {
        const QImage &image = rearranged.at(layer);
        QCOMPARE(image.size(), QSize(columns * cellWidth, rows * 16));
        QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
        // Converted the way the result is stored, so that the half-transparent ARGB32 colours are
        // rounded alike on both sides.
        const QImage old = layers.at(layer).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int i = 0; i < columns * rows; ++i) {
            const QRect target(QPoint((i % columns) * cellWidth, (i / columns) * 16), cell);
            // Source cells are of one colour, so the top-left pixel stands for the whole cell.
            // Cell 4 of a sheet with 4 old columns is read at (0, 16).
            const QColor expected = i < cellCount
                    ? old.pixelColor((i % oldColumns) * cellWidth, (i / oldColumns) * 16)
                    : QColor(Qt::transparent);
            QVERIFY2(isUniform(image, target, expected),
                    qPrintable(QStringLiteral("layer %1, cell %2").arg(layer).arg(i)));
        }
    }
    // The list passed in must be left as it was, in format as well as in pixels.
    QCOMPARE(layers.first(), sheet(sheetSize, cell));
}

void tst_ImageUtils::pasteAcrossLayers()
{
    QImage opaque(6, 5, QImage::Format_ARGB32_Premultiplied);
    opaque.fill(Qt::white);
    QImage pasted = numberedImage(3, 2);
    // One transparent pixel on a white target tells replacing from blending, since blending would
    // leave the white there.
    pasted.setPixelColor(0, 0, Qt::transparent);

    const QList<QImage> result = ImageUtils::pasteAcrossLayers(
            {opaque, opaque}, {pasted, pasted}, {true, false}, 2, 3);
    QCOMPARE(result.size(), 2);
    // Pasted pixels replace what was below, transparent ones included.
    QCOMPARE(result.at(0).pixelColor(2, 3).alpha(), 0);
    // Pasted at (2, 3), pixel (2, 1) lands on (4, 4).
    QCOMPARE(result.at(0).pixelColor(4, 4), pasted.pixelColor(2, 1));
    QCOMPARE(result.at(0).pixelColor(1, 3), QColor(Qt::white));
    // The second layer is not pasted into.
    QCOMPARE(result.at(1), opaque);

    // What lies past the left edge is cut off.
    const QList<QImage> left = ImageUtils::pasteAcrossLayers({opaque}, {pasted}, {true}, -2, 0);
    // At x = -2 the first two pasted columns fall outside, so column 2 lands on column 0 and the
    // rest of the image stays white.
    QCOMPARE(left.at(0).pixelColor(0, 0), pasted.pixelColor(2, 0));
    QCOMPARE(left.at(0).pixelColor(1, 0), QColor(Qt::white));
}

void tst_ImageUtils::pasteAcrossLayersRefuses_data()
{
    QTest::addColumn<int>("layers");
    QTest::addColumn<int>("pasted");
    QTest::addColumn<int>("flags");

    // Layers, pasted images and flags belong together by index, so their counts have to match. The
    // rows below break that in different ways, and this one has nothing to paste into.
    QTest::newRow("no layers") << 0 << 0 << 0;
    QTest::newRow("fewer copied layers") << 3 << 2 << 3;
    QTest::newRow("more copied layers") << 1 << 2 << 1;
    QTest::newRow("fewer flags") << 2 << 2 << 1;
}

void tst_ImageUtils::pasteAcrossLayersRefuses()
{
    QFETCH(int, layers);
    QFETCH(int, pasted);
    QFETCH(int, flags);

    const QImage image = numberedImage(2, 2);
    QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^pasteAcrossLayers called with")));
    // A refused call returns an empty list, which a caller can tell from a result because that has
    // one image per layer.
    QVERIFY(ImageUtils::pasteAcrossLayers(QList<QImage>(layers, image),
            QList<QImage>(pasted, image), QList<bool>(flags, true), 1, 1)
                    .isEmpty());
}

void tst_ImageUtils::rearrangeContentsIntoGridRefuses_data()
{
    QTest::addColumn<int>("images");
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<int>("cellHeight");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("warning");

    const QString invalid = QStringLiteral("^rearrangeContentsIntoGrid called with invalid cellWidth/Height or columns/rows:");
    QTest::newRow("no images") << 0 << 16 << 16 << 2 << 2
                               << QStringLiteral("^rearrangeContentsIntoGrid called with no images$");
    QTest::newRow("zero rows") << 1 << 16 << 16 << 2 << 0 << invalid;
    QTest::newRow("zero cell width") << 1 << 0 << 16 << 2 << 2 << invalid;
    QTest::newRow("negative columns") << 1 << 16 << 16 << -2 << 2 << invalid;
    QTest::newRow("negative cell height") << 1 << 16 << -16 << 2 << 2 << invalid;
    // 100000 * 100000 is 10^10, far beyond the 2147483647 that an int holds, so the width of the
    // result can't be represented and has to be refused.
    QTest::newRow("grid too wide") << 1 << 100000 << 16 << 100000 << 2 << invalid;
    QTest::newRow("layers of two sizes")
            << 2 << 16 << 16 << 2 << 2
            << QStringLiteral("^rearrangeContentsIntoGrid called with images of different sizes");
}

void tst_ImageUtils::rearrangeContentsIntoGridRefuses()
{
    QFETCH(int, images);
    QFETCH(int, cellWidth);
    QFETCH(int, cellHeight);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QString, warning);

    QList<QImage> layers;
    for (int i = 0; i < images; ++i)
        layers << sheet(QSize(32 + 16 * i, 32), QSize(16, 16));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    QVERIFY(ImageUtils::rearrangeContentsIntoGrid(layers, cellWidth, cellHeight, columns, rows)
                    .isEmpty());
}

void tst_ImageUtils::uniqueColours_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("expectedResult");
    QTest::addColumn<int>("expectedCount");

    const QImage row = numberedImage(5, 1);
    // The limit takes effect between rows, not within one: all five colours of the single row are
    // collected although the limit is 3. In the column below, with one colour a row, the search
    // ends at the fourth.
    QTest::newRow("one row over the limit")
            << row << 3 << int(ImageUtils::FindUniqueColoursTooManyColours) << 5;
    // Reaching the limit exactly is still a finished search; only exceeding it counts as too many.
    QTest::newRow("one row at the limit")
            << row << 5 << int(ImageUtils::FindUniqueColoursFinished) << 5;
    QTest::newRow("column over the limit")
            << numberedImage(1, 5) << 3 << int(ImageUtils::FindUniqueColoursTooManyColours) << 4;
    // The limit is exceeded in the last row, with no further row to stop before, and must be
    // reported all the same.
    QTest::newRow("last row over the limit")
            << numberedImage(2, 2) << 3 << int(ImageUtils::FindUniqueColoursTooManyColours) << 4;
    QTest::newRow("null image") << QImage() << 3 << int(ImageUtils::FindUniqueColoursFinished) << 0;

    QImage transparent(3, 1, QImage::Format_ARGB32);
    transparent.setPixel(0, 0, 0x00000000);
    transparent.setPixel(1, 0, 0x00ff0000);
    transparent.setPixel(2, 0, 0x00000000);
    QTest::newRow("transparent colours in ARGB32")
            << transparent << 10 << int(ImageUtils::FindUniqueColoursFinished) << 2;
    // Premultiplying turns both transparent colours into 0, so two colours become one.
    QTest::newRow("transparent premultiplied")
            << transparent.convertToFormat(QImage::Format_ARGB32_Premultiplied) << 10
            << int(ImageUtils::FindUniqueColoursFinished) << 1;
}

void tst_ImageUtils::uniqueColours()
{
    QFETCH(QImage, image);
    QFETCH(int, maximum);
    QFETCH(int, expectedResult);
    QFETCH(int, expectedCount);

    QList<QColor> colours;
    QCOMPARE(int(ImageUtils::findUniqueColours(image, maximum, colours)), expectedResult);
    QCOMPARE(colours.size(), expectedCount);

    QList<QColor> coloursWithProbabilities;
    QList<double> probabilities;
    QCOMPARE(int(ImageUtils::findUniqueColoursAndProbabilities(
                     image, maximum, coloursWithProbabilities, probabilities)),
            expectedResult);
    // Both functions have to find the same colours in the same order, also when they stop early,
    // and the probabilities run parallel to the colours.
    QCOMPARE(coloursWithProbabilities, colours);
    QCOMPARE(probabilities.size(), colours.size());
}

void tst_ImageUtils::uniqueColoursKeepWhatTheListHeld()
{
    QImage image(2, 2, QImage::Format_ARGB32_Premultiplied);
    image.setPixelColor(0, 0, Qt::red);
    image.setPixelColor(1, 0, Qt::blue);
    image.setPixelColor(0, 1, Qt::blue);
    image.setPixelColor(1, 1, Qt::blue);

    QList<QColor> colours;
    QList<double> probabilities;
    QCOMPARE(ImageUtils::findUniqueColoursAndProbabilities(image, 10, colours, probabilities),
            ImageUtils::FindUniqueColoursFinished);
    QCOMPARE(colours, (QList<QColor>{Qt::red, Qt::blue}));
    // One red pixel of four gives 0.25, three blue ones 0.75.
    QCOMPARE(probabilities, (QList<double>{0.25, 0.75}));

    // The lists are appended to, never cleared.
    colours = {Qt::blue, Qt::green};
    probabilities = {0.5, 0.5};
    QCOMPARE(ImageUtils::findUniqueColoursAndProbabilities(image, 10, colours, probabilities),
            ImageUtils::FindUniqueColoursFinished);
    QCOMPARE(colours, (QList<QColor>{Qt::blue, Qt::green, Qt::red}));
    // Blue was in the list already, so its share is added to what stood there: 0.5 + 0.75 = 1.25.
    // Green doesn't occur and keeps its 0.5, and red is new and goes to the end. Shares add up to
    // 1 only if the lists start out empty.
    QCOMPARE(probabilities, (QList<double>{1.25, 0.5, 0.25}));
}

void tst_ImageUtils::uniqueColoursStopOnInterruption()
{
    const QImage image = numberedImage(3, 3);
    QList<QColor> colours;
    QList<double> probabilities;
    // Starts as finished, so that the test can't pass unless the thread really stores the other
    // result.
    ImageUtils::FindUniqueColoursResult result = ImageUtils::FindUniqueColoursFinished;
    ImageUtils::FindUniqueColoursResult resultWithProbabilities
            = ImageUtils::FindUniqueColoursFinished;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        // Requested from within the running thread and before the search, so that the flag is
        // certain to be set by the time the functions look at it.
        QThread::currentThread()->requestInterruption();
        result = ImageUtils::findUniqueColours(image, 100, colours);
        resultWithProbabilities = ImageUtils::findUniqueColoursAndProbabilities(
                image, 100, colours, probabilities);
    }));
    thread->start();
    // Waiting for the thread to end also makes it correct to read the results and lists here
    // without a lock.
    QVERIFY(thread->wait(10000));
    QCOMPARE(result, ImageUtils::FindUniqueColoursInterrupted);
    QCOMPARE(resultWithProbabilities, ImageUtils::FindUniqueColoursInterrupted);
    // An interrupted search hands over nothing, not even the colours found so far.
    QVERIFY(colours.isEmpty());
    QVERIFY(probabilities.isEmpty());
}

void tst_ImageUtils::uniqueColoursEqualALinearSearch_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("ARGB32") << QImage::Format_ARGB32;
    QTest::newRow("premultiplied") << QImage::Format_ARGB32_Premultiplied;
    // Without alpha, transparent and opaque black become the same colour, so the count can fall
    // below the palette's.
    QTest::newRow("RGB32") << QImage::Format_RGB32;
    QTest::newRow("RGB888 (through QColor)") << QImage::Format_RGB888;
    QTest::newRow("RGBA32FPx4 (extended RGB)") << QImage::Format_RGBA32FPx4;
}

void tst_ImageUtils::uniqueColoursEqualALinearSearch()
{
    QFETCH(QImage::Format, format);
    QRandomGenerator random(77);
    for (int round = 0; round < 30; ++round) {
        // Sides run from 1 to 19, as the upper bound is left out. That is at most 361 pixels, so
        // the limit of 10000 passed below is never reached.
        const QImage image = randomImage(
                random, random.bounded(1, 20), random.bounded(1, 20), random.bounded(1, 40))
                                     .convertToFormat(format);
        QList<QColor> expected;
        QList<double> counts;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                // Slow but plain: a colour is added where it is first met, so expected ends up in
                // reading order and counts runs parallel to it.
                const qsizetype i = expected.indexOf(colour);
                if (i == -1) {
                    expected << colour;
                    counts << 1;
                } else {
                    ++counts[i];
                }
            }
        }

        QList<QColor> colours;
        QList<double> probabilities;
        QCOMPARE(
                ImageUtils::findUniqueColoursAndProbabilities(image, 10000, colours, probabilities),
                ImageUtils::FindUniqueColoursFinished);
        // Compares the order too, not just the set of colours.
        QCOMPARE(colours, expected);
        double sum = 0;
        for (qsizetype i = 0; i < counts.size(); ++i) {
            QCOMPARE(probabilities.at(i), counts.at(i) / (image.width() * image.height()));
            sum += probabilities.at(i);
        }
        // The tolerance absorbs the rounding that builds up when many shares are added.
        QVERIFY(qAbs(sum - 1.0) < 1e-9);
    }
}

void tst_ImageUtils::uniqueColoursOfAPng()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // PNG stores straight alpha, as ARGB32 does, so the components survive the file exactly.
    // Premultiplied storage would not keep them: 10 at alpha 40 becomes 2 and reads back as about
    // 13.
    QImage image(3, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(10, 20, 30, 40));
    image.setPixel(1, 0, qRgba(255, 0, 0, 255));
    image.setPixel(2, 0, qRgba(10, 20, 30, 40));
    const QString path = dir.filePath(QStringLiteral("colours.png"));
    QVERIFY(image.save(path));

    const QImage loaded(path);
    QList<QColor> colours;
    QCOMPARE(ImageUtils::findUniqueColours(loaded, 10, colours),
            ImageUtils::FindUniqueColoursFinished);
    QCOMPARE(colours, (QList<QColor>{QColor(10, 20, 30, 40), QColor(Qt::red)}));
}

// At most the first 256 distinct colours in reading order, each once, as unpremultiplied ARGB
// whatever the image's format.
void tst_ImageUtils::max256UniqueArgbColours()
{
    // 300 distinct colours, each shown twice in a row, over 20 columns and 30 rows.
    QImage image(20, 30, QImage::Format_ARGB32);
    QList<QRgb> inReadingOrder;
    for (int i = 0; i < 600; ++i) {
        // Colour number n = i / 2 is spread over red and green, because red alone tells only 256
        // apart: number 255 is red 255 with green 0, and number 256 is red 0 with green 1.
        const QRgb colour = qRgba(i / 2 % 256, i / 2 / 256, 7, 255);
        image.setPixel(i % 20, i / 20, colour);
        // Repeats come only as direct neighbours, so comparing with the last colour is enough to
        // list each once.
        if (inReadingOrder.isEmpty() || inReadingOrder.last() != colour)
            inReadingOrder.append(colour);
    }
    QCOMPARE(inReadingOrder.size(), 300);
    const QVarLengthArray<QRgb, 256> found = ImageUtils::findMax256UniqueArgbColours(image);
    // The 44 colours from number 256 on are left out, while the ones before them keep their order.
    QCOMPARE(QList<QRgb>(found.cbegin(), found.cend()), inReadingOrder.first(256));

    // A half transparent pixel of a premultiplied image, a colour seen before and one after.
    QImage premultiplied(4, 1, QImage::Format_ARGB32_Premultiplied);
    premultiplied.setPixelColor(0, 0, QColor(200, 100, 50, 128));
    premultiplied.setPixelColor(1, 0, QColor(Qt::blue));
    premultiplied.setPixelColor(2, 0, QColor(200, 100, 50, 128));
    premultiplied.setPixelColor(3, 0, QColor(Qt::transparent));
    const QVarLengthArray<QRgb, 256> few = ImageUtils::findMax256UniqueArgbColours(premultiplied);
    // The third pixel repeats the first, which leaves three colours.
    QCOMPARE(few.size(), 3);
    QCOMPARE(qAlpha(few.at(0)), 128);
    // Premultiplying loses precision: 200 at alpha 128 is stored as 100 and reads back as about
    // 199. The opaque blue after it comes through exactly.
    QVERIFY(qAbs(qRed(few.at(0)) - 200) <= 1);
    QCOMPARE(few.at(1), qRgb(0, 0, 255));
    QCOMPARE(few.at(2), 0u);

    QVERIFY(ImageUtils::findMax256UniqueArgbColours(QImage()).isEmpty());
}

VEXLO_TEST_GUILESS_MAIN(tst_ImageUtils)

#include "tst_imageutils.moc"
