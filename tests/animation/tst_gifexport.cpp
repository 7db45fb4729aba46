/*
 * Exports small generated sheets to GIF files in a temporary folder and reads the results back.
 * exportTo turns plain numbers into an Animation and an AnimationPlayback and runs the export to
 * its end on the calling thread, so a test can look at the returned bool, the error text and the
 * file straight away. The refusal tests check the exact message and that no file appears or
 * changes; the others decode the file and compare its frames, delays or pixels with values worked
 * out from the sheet.
 */
#include "animation/animation.h"
#include "animation/animationplayback.h"
#include "animation/gifexport.h"
#include "animation/gifexportprogress.h"
#include "gifdecoders.h"
#include "testregistry.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data fills
// the table of rows for the slot it is named after. The helpers stand outside that section so that
// they are not run as tests.
class tst_GifExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void refusals_data();
    void refusals();
    void refusalLeavesExistingFile();
    void replacesExistingFile();
    void progressCountsTheFrames();
    void cancellingKeepsTheExistingFile();
    void delays_data();
    void delays();
    void scales_data();
    void scales();
    void spriteSheetEndToEnd();

private:
    // Exports frames of frameSize starting at (frameX, 0) from sheet to fileName in the
    // temporary folder.
    bool exportTo(const QString &fileName, const QImage &sheet, int fps, int frameCount,
            QSize frameSize, double scale, QString &errorMessage, int frameX = 0,
            GifExportProgress *progress = nullptr);
    QString path(const QString &fileName) const;

    // One folder serves the whole run, so files of earlier tests are still there. A test that
    // asserts a file's absence needs a name that no other test writes.
    QTemporaryDir mDir;
};

namespace {

// Red steps by 40 per column and green by 60 per row, modulo 256, so no two pixels of a 12 x 6
// sheet are alike: column 7 has red 280 - 256 = 24. A frame cut at the wrong place therefore
// shows. A 3 x 3 frame has 9 colours, which a GIF palette can hold exactly.
QImage plainSheet(int width, int height)
{
    QImage sheet(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            sheet.setPixelColor(x, y, QColor((x * 40) % 256, (y * 60) % 256, 120));
    }
    return sheet;
}

// A file that can't be opened reads as empty, so compare the result with contents that are not
// empty.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An incomplete write or an error (-1) gives false. The file is closed on return, so the export
// that follows finds all of the data on disk.
bool writeContents(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

void tst_GifExport::initTestCase()
{
    QVERIFY(mDir.isValid());
}

QString tst_GifExport::path(const QString &fileName) const
{
    return mDir.filePath(fileName);
}

bool tst_GifExport::exportTo(const QString &fileName, const QImage &sheet, int fps, int frameCount,
        QSize frameSize, double scale, QString &errorMessage, int frameX,
        GifExportProgress *progress)
{
    // The playback is given the address of this local, so the animation is declared first and
    // outlives it.
    Animation animation;
    animation.setFps(fps);
    animation.setFrameCount(frameCount);
    animation.setFrameX(frameX);
    animation.setFrameWidth(frameSize.width());
    animation.setFrameHeight(frameSize.height());
    AnimationPlayback playback;
    playback.setAnimation(&animation);
    playback.setScale(scale);
    return ImageUtils::exportGif(
            sheet, QUrl::fromLocalFile(path(fileName)), playback, errorMessage, progress);
}

// The small rows start from four 3 x 3 frames in a 12 x 6 sheet at scale 1 and spoil a value. The
// last row stays at the limit of 10000 frames, but 704 x 704 x 10000 is about 4956 million pixels,
// above the total allowed.
void tst_GifExport::refusals_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QSize>("sheetSize");
    QTest::addColumn<int>("frameCount");
    QTest::addColumn<QSize>("frameSize");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("message");

    const QSize sheet(12, 6);
    const QSize frame(3, 3);
    QTest::newRow("suffix in capitals") << QStringLiteral("capitals.GIF")
            << sheet << 4 << frame << 1.0
            << QStringLiteral("Failed to export GIF: path must end with .gif");
    QTest::newRow("other suffix") << QStringLiteral("picture.png")
            << sheet << 4 << frame << 1.0
            << QStringLiteral("Failed to export GIF: path must end with .gif");
    QTest::newRow("empty image") << QStringLiteral("empty.gif")
            << QSize(0, 0) << 4 << frame << 1.0
            << QStringLiteral("Failed to export GIF: the width and/or height of the exported image is zero");
    // Breaks two rules at once, to settle which message wins.
    QTest::newRow("suffix checked first") << QStringLiteral("empty.GIF")
            << QSize(0, 0) << 4 << frame << 1.0
            << QStringLiteral("Failed to export GIF: path must end with .gif");
    QTest::newRow("missing folder") << QStringLiteral("missing/anim.gif")
            << sheet << 4 << frame << 1.0
            << QStringLiteral("Failed to export GIF: can't open %1").arg(
                       path(QStringLiteral("missing/anim.gif")));
    QTest::newRow("no frames") << QStringLiteral("none.gif")
            << sheet << 0 << frame << 1.0
            << QStringLiteral("Failed to export GIF: the animation has no frames");
    QTest::newRow("negative frame count") << QStringLiteral("negative.gif")
            << sheet << -2 << frame << 1.0
            << QStringLiteral("Failed to export GIF: the animation has no frames");
    QTest::newRow("damaged frame count") << QStringLiteral("many.gif")
            << sheet << 2000000000 << frame << 1.0
            << QStringLiteral("Failed to export GIF: the animation has 2000000000 frames, more than the 10000 that can be exported");
    QTest::newRow("frame width 0") << QStringLiteral("narrow.gif")
            << sheet << 4 << QSize(0, 3) << 1.0
            << QStringLiteral("Failed to export GIF: frames of 0 x 3 pixels can't be cut from an image of 12 x 6 pixels");
    QTest::newRow("scale 0") << QStringLiteral("scale0.gif")
            << sheet << 4 << frame << 0.0
            << QStringLiteral("Failed to export GIF: at a scale of 0 the frames have no pixels");
    // 3 x 0.1 = 0.3 rounds to 0 pixels. The scale itself is above 0, so it is the rounded size
    // that has to be checked.
    QTest::newRow("scale rounds to nothing") << QStringLiteral("tiny.gif")
            << sheet << 4 << frame << 0.1
            << QStringLiteral("Failed to export GIF: at a scale of 0.1 the frames have no pixels");
    // 512 x 200 = 102400, while a GIF stores its width and height in 16 bits, at most 65535.
    QTest::newRow("frames wider than a GIF") << QStringLiteral("wide.gif")
            << QSize(512, 4) << 1 << QSize(512, 4) << 200.0
            << QStringLiteral("Failed to export GIF: frames of 102400 x 800 pixels are too large to export");
    // A side of 10240 fits into 16 bits; here it is the area, about 105 million pixels, that is
    // refused.
    QTest::newRow("frames of too many pixels") << QStringLiteral("huge.gif")
            << QSize(512, 512) << 1 << QSize(512, 512) << 20.0
            << QStringLiteral("Failed to export GIF: frames of 10240 x 10240 pixels are too large to export");
    // Each frame is allowed, but all of them together would take hours to write.
    QTest::newRow("frames of too many pixels in all") << QStringLiteral("long.gif")
            << QSize(64, 64) << 10000 << QSize(64, 64) << 11.0
            << QStringLiteral("Failed to export GIF: 10000 frames of 704 x 704 pixels are more than an export may write (4096 million pixels)");
}

void tst_GifExport::refusals()
{
    QFETCH(QString, fileName);
    QFETCH(QSize, sheetSize);
    QFETCH(int, frameCount);
    QFETCH(QSize, frameSize);
    QFETCH(double, scale);
    QFETCH(QString, message);

    const QImage sheet = sheetSize.isEmpty() ? QImage()
                                             : plainSheet(sheetSize.width(), sheetSize.height());
    QString errorMessage;
    QVERIFY(!exportTo(fileName, sheet, 10, frameCount, frameSize, scale, errorMessage));
    QCOMPARE(errorMessage, message);
    QVERIFY(!QFile::exists(path(fileName)));
}

// The scale of 0 is what gets refused. A target that was truncated before the checks would show up
// here as lost contents.
void tst_GifExport::refusalLeavesExistingFile()
{
    const QByteArray previous("an earlier export");
    QVERIFY(writeContents(path(QStringLiteral("kept.gif")), previous));

    QString errorMessage;
    QVERIFY(!exportTo(
            QStringLiteral("kept.gif"), plainSheet(12, 6), 10, 4, QSize(3, 3), 0.0, errorMessage));
    QVERIFY(!errorMessage.isEmpty());
    QCOMPARE(contents(path(QStringLiteral("kept.gif"))), previous);
}

// The old bytes are no GIF, so a file that the export left alone fails to decode.
void tst_GifExport::replacesExistingFile()
{
    QVERIFY(writeContents(path(QStringLiteral("replaced.gif")), QByteArray(5000, 'x')));

    QString errorMessage;
    QVERIFY(exportTo(QStringLiteral("replaced.gif"), plainSheet(12, 6), 10, 4, QSize(3, 3), 1.0,
            errorMessage));
    GifDecoders::Stream stream;
    // The text from readStrictly is empty for a stream it accepts. Comparing it, rather than
    // testing for emptiness, prints the decoder's complaint when the test fails.
    QCOMPARE(GifDecoders::readStrictly(contents(path(QStringLiteral("replaced.gif"))), stream),
            QString());
    QCOMPARE(stream.frames.size(), 4);
}

void tst_GifExport::progressCountsTheFrames()
{
    GifExportProgress progress;
    // Cancelled before the spies are attached, so that cancelledSpy counts just the one change
    // made when the export clears the flag.
    progress.cancel();
    QSignalSpy progressSpy(&progress, &GifExportProgress::progressChanged);
    QSignalSpy cancelledSpy(&progress, &GifExportProgress::cancelledChanged);
    // Filled from a direct connection, so each entry is the count at the moment of its signal. The
    // lambda refers to locals, and the connection ends with progress when this function returns.
    QList<int> written;
    connect(&progress, &GifExportProgress::progressChanged, this,
            [&] { written.append(progress.framesWritten()); });

    // A cancel left from an earlier export does not stop the next one.
    QString errorMessage;
    QVERIFY(exportTo(QStringLiteral("counted.gif"), plainSheet(12, 6), 10, 5, QSize(3, 3), 2.0,
            errorMessage, 0, &progress));
    QCOMPARE(errorMessage, QString());
    QCOMPARE(cancelledSpy.size(), 1);
    QVERIFY(!progress.isCancelled());
    QCOMPARE(progress.frameCount(), 5);
    QCOMPARE(progress.framesWritten(), 5);
    // The 0 is announced before any frame is written, so 5 frames give 6 signals.
    QCOMPARE(written, (QList<int>{0, 1, 2, 3, 4, 5}));
    QCOMPARE(progressSpy.size(), 6);
}

void tst_GifExport::cancellingKeepsTheExistingFile()
{
    const QByteArray previous("an earlier export");
    const QString fileName = QStringLiteral("cancelled.gif");
    QVERIFY(writeContents(path(fileName), previous));

    // Cancelled from a slot while the third frame is announced, as a progress dialog would.
    GifExportProgress progress;
    // The slot runs inside the export's own signal, so the flag is set before the export goes on
    // to the fourth of its 40 frames.
    connect(&progress, &GifExportProgress::progressChanged, &progress, [&progress] {
        if (progress.framesWritten() == 3)
            progress.cancel();
    });
    QString errorMessage;
    QVERIFY(!exportTo(
            fileName, plainSheet(12, 6), 10, 40, QSize(3, 3), 4.0, errorMessage, 0, &progress));
    // A cancel returns false as a failure does, but its text has no "Failed to export GIF" in
    // front.
    QCOMPARE(errorMessage, QStringLiteral("Exporting the GIF was cancelled"));
    QVERIFY(progress.isCancelled());
    QCOMPARE(progress.framesWritten(), 3);
    QCOMPARE(contents(path(fileName)), previous);
    // No temporary file is left beside it.
    QCOMPARE(
            QDir(mDir.path())
                    .entryList({QStringLiteral("cancelled*")}, QDir::Files), QStringList{fileName});
}

// Delays are in hundredths of a second, the unit of the format: 100 / fps with the fraction cut
// off. 3 fps gives 33.3 and so 33; 60 fps gives 1.67 and so 1, not 2. 1000 fps gives 0, which is
// raised to 1.
void tst_GifExport::delays_data()
{
    QTest::addColumn<int>("fps");
    QTest::addColumn<int>("delay");

    QTest::newRow("1 fps") << 1 << 100;
    QTest::newRow("3 fps") << 3 << 33;
    QTest::newRow("4 fps") << 4 << 25;
    QTest::newRow("60 fps") << 60 << 1;
    // A rate of 0 or less plays at one frame per second, as in the preview; rates above 100
    // still get the shortest delay there is.
    QTest::newRow("0 fps") << 0 << 100;
    QTest::newRow("-5 fps") << -5 << 100;
    QTest::newRow("101 fps") << 101 << 1;
    QTest::newRow("1000 fps") << 1000 << 1;
}

void tst_GifExport::delays()
{
    QFETCH(int, fps);
    QFETCH(int, delay);

    QString errorMessage;
    QVERIFY(exportTo(QStringLiteral("delay.gif"), plainSheet(12, 6), fps, 3, QSize(3, 3), 1.0,
            errorMessage));
    GifDecoders::Stream stream;
    QCOMPARE(GifDecoders::readStrictly(contents(path(QStringLiteral("delay.gif"))), stream),
            QString());
    QVERIFY(stream.loops);
    QCOMPARE(stream.frames.size(), 3);
    // A GIF stores a delay for each frame, so checking the first would not be enough.
    for (const GifDecoders::Frame &frame : std::as_const(stream.frames))
        QCOMPARE(frame.delay, delay);
}

// Sizes for a 3 x 3 frame, with halves rounded up: 3 x 1.5 = 4.5 gives 5, and 3 x 0.5 = 1.5 gives
// 2.
void tst_GifExport::scales_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("size");

    QTest::newRow("1.5 rounds up") << 1.5 << QSize(5, 5);
    QTest::newRow("0.5") << 0.5 << QSize(2, 2);
    QTest::newRow("1") << 1.0 << QSize(3, 3);
    QTest::newRow("10") << 10.0 << QSize(30, 30);
}

void tst_GifExport::scales()
{
    QFETCH(double, scale);
    QFETCH(QSize, size);

    const QImage sheet = plainSheet(12, 6);
    QString errorMessage;
    QVERIFY(exportTo(QStringLiteral("scaled.gif"), sheet, 10, 4, QSize(3, 3), scale, errorMessage));
    GifDecoders::Stream stream;
    QCOMPARE(GifDecoders::readStrictly(contents(path(QStringLiteral("scaled.gif"))), stream),
            QString());
    QCOMPARE(stream.size, size);
    const QList<QImage> pictures = GifDecoders::composite(stream);
    QCOMPARE(pictures.size(), 4);
    for (int n = 0; n < 4; ++n) {
        // Frame n starts at x = 3n, so the four frames cover all 12 columns. FastTransformation
        // copies pixels without blending, so no new colours arise and the difference can be
        // required to be 0.
        const QImage frame = sheet.copy(n * 3, 0, 3, 3)
                                     .scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QCOMPARE(GifDecoders::largestDifference(
                         pictures.at(n), GifDecoders::expectedPicture(frame, size)),
                0);
    }
}

void tst_GifExport::spriteSheetEndToEnd()
{
    // A sheet of 8 x 8 cells, four per row: a figure that walks one pixel per frame over a
    // transparent background, with a half-transparent shadow.
    QImage drawn(32, 16, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    // cell % 5 shifts the figure by 0 to 4 pixels. The shadow is 4 wide and so reaches column 4 +
    // 3 = 7 at most; anything wider would spill into the next cell.
    for (int cell = 0; cell < 8; ++cell) {
        const int left = (cell % 4) * 8;
        const int top = (cell / 4) * 8;
        for (int y = 1; y < 6; ++y) {
            for (int x = 0; x < 3; ++x)
                drawn.setPixelColor(left + cell % 5 + x, top + y,
                        y < 3 ? QColor(240, 190, 150) : QColor(40, 60, 200));
        }
        for (int x = 0; x < 4; ++x)
            drawn.setPixelColor(left + cell % 5 + x, top + 7, QColor(0, 0, 0, 100));
    }
    const QString sheetPath = path(QStringLiteral("walk.png"));
    QVERIFY(drawn.save(sheetPath));
    // Read back from disk, so the export gets the image as the PNG reader delivers it, not the one
    // drawn in memory.
    const QImage sheet(sheetPath);
    QVERIFY(!sheet.isNull());

    // Four frames from the second cell on: the last one wraps to the start of the next row.
    QString errorMessage = QStringLiteral("untouched");
    QVERIFY(exportTo(QStringLiteral("walk.gif"), sheet, 10, 4, QSize(8, 8), 2.0, errorMessage, 8));
    // A successful export must not touch the caller's text. With an empty start value, an export
    // that cleared it would go unnoticed.
    QCOMPARE(errorMessage, QStringLiteral("untouched"));
    const QString gifPath = path(QStringLiteral("walk.gif"));

    // Cells 1 to 4, written out by hand so that the wrap from (24, 0) to (0, 8) is not taken from
    // the code under test. At scale 2 each becomes 16 x 16.
    QList<QImage> expected;
    for (const QPoint cell : {QPoint(8, 0), QPoint(16, 0), QPoint(24, 0), QPoint(0, 8)})
        expected.append(
                GifDecoders::expectedPicture(sheet.copy(QRect(cell, QSize(8, 8))), QSize(16, 16)));

    GifDecoders::PilResult pil;
    QCOMPARE(GifDecoders::decodeWithPil(gifPath, mDir.path(), pil), QString());
    QCOMPARE(pil.size, QSize(16, 16));
    // A loop count of 0 means repeating without end.
    QCOMPARE(pil.loop, 0);
    QCOMPARE(pil.frames.size(), 4);
    for (int n = 0; n < 4; ++n) {
        // In milliseconds: 1000 / 10 fps = 100, the same delay that gifsicle prints as 0.10s.
        QCOMPARE(pil.durations.at(n), 100);
        QCOMPARE(GifDecoders::largestDifference(pil.frames.at(n), expected.at(n)), 0);
    }

    QString failure;
    const QString info = GifDecoders::run(
            QStringLiteral("gifsicle"), {QStringLiteral("--info"), gifPath}, failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY2(info.contains(QLatin1String("4 images")), qPrintable(info));
    QVERIFY2(info.contains(QLatin1String("loop forever")), qPrintable(info));
    QCOMPARE(info.count(QLatin1String("delay 0.10s")), 4);

    // The listing is ignored; what matters is that giftext reads the file. failure was empty
    // before this call, so any text in it comes from here.
    GifDecoders::run(QStringLiteral("giftext"), {gifPath}, failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    GifDecoders::Stream stream;
    QCOMPARE(GifDecoders::readStrictly(contents(gifPath), stream), QString());
    QCOMPARE(GifDecoders::composite(stream), expected);
}

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included after it.
VEXLO_TEST_MAIN(tst_GifExport)

#include "tst_gifexport.moc"
