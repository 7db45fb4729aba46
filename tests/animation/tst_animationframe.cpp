/*
 * Cutting one animation frame out of a sprite sheet is checked here pixel by pixel. A sheet is
 * painted with a different colour for each cell, written to a PNG and read back, so a pixel's
 * colour tells where in the sheet it came from. The data rows give the frame and the source
 * rectangle it should match, and whatever lies outside the sheet must be transparent. Frame sizes
 * that cannot be used give a null image and a warning, while extreme positions and indices still
 * give a frame of full size.
 */
#include "animation/animation.h"
#include "animation/animationframe.h"
#include "animation/animationplayback.h"
#include "testregistry.h"

#include <QTemporaryDir>
#include <QTest>

#include <limits>

class tst_AnimationFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cut_data();
    void cut();
    void unusableFrameSizes_data();
    void unusableFrameSizes();
    void farPositionsAreTransparent();

private:
    // A sheet read back from a PNG file, one colour per 16 x 16 cell.
    QImage sheet(int width, int height) const;

    // Removed with its files when the test object is destroyed.
    QTemporaryDir mDir;
};

namespace {

constexpr int cellSide = 16;

// Colour components must stay within 255, so columns 0 to 4 and rows 0 to 3 can be used. Cell 2, 1
// gives 140, 90, 200.
QColor cellColour(int column, int row)
{
    return QColor(40 + column * 50, 30 + row * 60, 200);
}

} // namespace

void tst_AnimationFrame::initTestCase()
{
    QVERIFY(mDir.isValid());
}

// Returns a null image when the file cannot be written. Sheets of equal size share a file name and
// overwrite each other, which is harmless as their pixels are the same.
QImage tst_AnimationFrame::sheet(int width, int height) const
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, cellColour(x / cellSide, y / cellSide));
    }
    const QString path = mDir.filePath(QStringLiteral("sheet-%1x%2.png").arg(width).arg(height));
    if (!image.save(path))
        return QImage();
    return QImage(path);
}

void tst_AnimationFrame::cut_data()
{
    // The frame's top left is the animation's position and its size the frame size. Cells are
    // counted row by row from the start cell: in the first row 48 / 16 gives three columns, the
    // start is column 1, and 1 + 2 = 3 is column 0 of row 1, at 0, 16.
    QTest::addColumn<QSize>("sheetSize");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<int>("frameIndex");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("third frame wraps to the next row")
            << QSize(48, 32) << QRect(16, 0, 16, 16) << false << 2 << QRect(0, 16, 16, 16);
    QTest::newRow("direction plays no part")
            << QSize(48, 32) << QRect(16, 0, 16, 16) << true << 2 << QRect(0, 16, 16, 16);
    // 40 / 16 leaves two whole columns. The 8 pixels on the right hold no frame, so index 1
    // already wraps.
    QTest::newRow("two cells per row, first")
            << QSize(40, 32) << QRect(16, 0, 16, 16) << false << 0 << QRect(16, 0, 16, 16);
    QTest::newRow("two cells per row, second")
            << QSize(40, 32) << QRect(16, 0, 16, 16) << false << 1 << QRect(0, 16, 16, 16);
    QTest::newRow("position rounded down to its cell")
            << QSize(48, 32) << QRect(20, 3, 16, 16) << false << 0 << QRect(16, 0, 16, 16);
    // The start is row 1 of two 32 pixel columns, cell 2, and one further is column 1 of the same
    // row.
    QTest::newRow("wide frames") << QSize(64, 32) << QRect(0, 16, 32, 16) << false << 1
                                 << QRect(32, 16, 32, 16);
    // Row 1 starts at y = 24 in a sheet 32 high, so only the frame's top 8 lines have colour.
    QTest::newRow("partly outside")
            << QSize(48, 32) << QRect(0, 0, 16, 24) << false << 3 << QRect(0, 24, 16, 24);
    // Cell 7 is column 1 of row 2, wholly below the sheet. The index is also past the four frames
    // and is not wrapped or clamped.
    QTest::newRow("beyond the strip")
            << QSize(48, 32) << QRect(0, 0, 16, 16) << false << 7 << QRect(16, 32, 16, 16);
    QTest::newRow("frame as large as the sheet")
            << QSize(48, 32) << QRect(0, 0, 48, 32) << false << 0 << QRect(0, 0, 48, 32);
}

void tst_AnimationFrame::cut()
{
    QFETCH(QSize, sheetSize);
    QFETCH(QRect, frame);
    QFETCH(bool, reverse);
    QFETCH(int, frameIndex);
    QFETCH(QRect, expected);

    const QImage image = sheet(sheetSize.width(), sheetSize.height());
    QVERIFY(!image.isNull());
    Animation animation;
    animation.setFps(4);
    animation.setFrameCount(4);
    animation.setFrameX(frame.x());
    animation.setFrameY(frame.y());
    animation.setFrameWidth(frame.width());
    animation.setFrameHeight(frame.height());
    animation.setReverse(reverse);
    AnimationPlayback playback;
    playback.setAnimation(&animation);

    const QImage cut = ImageUtils::imageForAnimationFrame(image, playback, frameIndex);
    // The size is the frame's own even when part of it lies outside the sheet.
    QCOMPARE(cut.size(), frame.size());
    for (int y = 0; y < cut.height(); ++y) {
        for (int x = 0; x < cut.width(); ++x) {
            const QPoint source = expected.topLeft() + QPoint(x, y);
            const QColor colour = image.rect().contains(source)
                    ? cellColour(source.x() / cellSide, source.y() / cellSide)
                    : QColor(Qt::transparent);
            // Compared by hand to name the pixel on failure. The first mismatch ends the test.
            if (cut.pixelColor(x, y) != colour) {
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, expected %4").arg(x).arg(y).arg(
                        cut.pixelColor(x, y).name(QColor::HexArgb), colour.name(QColor::HexArgb))));
            }
        }
    }
}

void tst_AnimationFrame::unusableFrameSizes_data()
{
    QTest::addColumn<QSize>("frameSize");

    QTest::newRow("zero width") << QSize(0, 16);
    QTest::newRow("negative height") << QSize(16, -1);
    // Larger than the sheet and than any frame a user can choose: only a damaged document holds
    // it, and cutting it would allocate gigabytes.
    QTest::newRow("huge") << QSize(100000, 100000);
    // The width fits the sheet, so the height alone causes the refusal. A height of 512 is
    // accepted in farPositionsAreTransparent(), although that is taller than the sheet too.
    QTest::newRow("huge height") << QSize(16, 600);
}

void tst_AnimationFrame::unusableFrameSizes()
{
    QFETCH(QSize, frameSize);

    const QImage image = sheet(48, 32);
    Animation animation;
    animation.setFrameCount(4);
    animation.setFrameWidth(frameSize.width());
    animation.setFrameHeight(frameSize.height());
    AnimationPlayback playback;
    playback.setAnimation(&animation);

    QTest::ignoreMessage(QtWarningMsg,
            qPrintable(
                    QStringLiteral("Cannot cut a frame of %1 x %2 from an image of QSize(48, 32)")
                                    .arg(frameSize.width())
                                    .arg(frameSize.height())));
    // The null image lets a caller tell a refusal from a frame that is merely transparent.
    QVERIFY(ImageUtils::imageForAnimationFrame(image, playback, 0).isNull());
}

void tst_AnimationFrame::farPositionsAreTransparent()
{
    const QImage image = sheet(48, 32);
    Animation animation;
    animation.setFrameCount(4);
    animation.setFrameWidth(1);
    animation.setFrameHeight(512);
    AnimationPlayback playback;
    playback.setAnimation(&animation);

    // Adding an offset to a position at either end of int would overflow. Such a wrap could land
    // back on the sheet and show its colours.
    for (const int position : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        // The playback refers to this animation, so the new position counts without setting it
        // again.
        animation.setFrameX(position);
        animation.setFrameY(position);
        for (const int frameIndex :
                {0, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
            const QImage cut = ImageUtils::imageForAnimationFrame(image, playback, frameIndex);
            QCOMPARE(cut.size(), QSize(1, 512));
            QCOMPARE(cut.pixelColor(0, 0), QColor(Qt::transparent));
            QCOMPARE(cut.pixelColor(0, 511), QColor(Qt::transparent));
        }
    }
}

VEXLO_TEST_GUILESS_MAIN(tst_AnimationFrame)

#include "tst_animationframe.moc"
