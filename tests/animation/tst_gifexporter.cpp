/*
 * Runs GIF exports through GifExporter while the test's own thread keeps its event loop going.
 * init puts the animation and playback back to three 2 x 2 frames at scale 1 before each test, and
 * a test then enlarges them when it needs an export slow enough to interrupt. Results arrive
 * through the finished signal as success, cancelled and error text, while the shared
 * GifExportProgress shows the running state and frame count and takes the cancel.
 */
#include "animation/animation.h"
#include "animation/animationplayback.h"
#include "animation/gifexporter.h"
#include "animation/gifexportprogress.h"
#include "testregistry.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <memory>

// The export on a thread of its own: it works on copies, so that the document may change while it
// runs, reports its frames and its end on the caller's thread, and stops when cancelled or dropped.
class tst_GifExporter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void writesACopyOfTheAnimation();
    void reportsFailures();
    void refusesASecondExportWhileOneRuns();
    void cancellingKeepsTheExistingFile();
    void droppingTheExporterStopsTheExport();

private:
    QString path(const QString &fileName) const { return mDir->filePath(fileName); }
    // Frames of 2 x 2, each a plain colour, side by side in one row.
    static QImage stripOf(const QList<QColor> &colours);
    // Frames large enough that each takes a noticeable time to dither.
    static QImage slowSheet();

    // Replaced before each test, which deletes the files of the test before. Tests can therefore
    // compare the listing of the whole folder.
    std::unique_ptr<QTemporaryDir> mDir;
    // Outlives the exporters, which are locals of the tests and hold on to it. init does not reset
    // it, so its state carries over from one test to the next.
    GifExportProgress mProgress;
    Animation mAnimation;
    AnimationPlayback mPlayback;
};

void tst_GifExporter::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mAnimation.setFps(10);
    mAnimation.setFrameX(0);
    mAnimation.setFrameY(0);
    mAnimation.setFrameWidth(2);
    mAnimation.setFrameHeight(2);
    mAnimation.setFrameCount(3);
    mAnimation.setReverse(false);
    mPlayback.setAnimation(&mAnimation);
    mPlayback.setScale(1.0);
}

// Colour i fills columns 2i and 2i + 1, so frame n of the animation shows colour n: the third one
// covers columns 4 and 5.
QImage tst_GifExporter::stripOf(const QList<QColor> &colours)
{
    QImage sheet(2 * int(colours.size()), 2, QImage::Format_ARGB32);
    for (int i = 0; i < colours.size(); ++i) {
        for (int y = 0; y < 2; ++y) {
            sheet.setPixelColor(2 * i, y, colours.at(i));
            sheet.setPixelColor(2 * i + 1, y, colours.at(i));
        }
    }
    return sheet;
}

// Within a 256 x 256 frame no two pixels share a colour, as 7 and 13 are odd and so run through
// all 256 values. That is 65536 colours for a palette of at most 256.
QImage tst_GifExporter::slowSheet()
{
    QImage sheet(512, 512, QImage::Format_ARGB32);
    for (int y = 0; y < sheet.height(); ++y) {
        for (int x = 0; x < sheet.width(); ++x)
            sheet.setPixel(x, y, qRgb((x * 7 + y) % 256, (y * 13) % 256, (x ^ y) % 256));
    }
    return sheet;
}

void tst_GifExporter::writesACopyOfTheAnimation()
{
    GifExporter exporter(&mProgress);
    QSignalSpy finishedSpy(&exporter, &GifExporter::finished);
    QSignalSpy runningSpy(&mProgress, &GifExportProgress::runningChanged);
    const QString gif = path(QStringLiteral("strip.gif"));

    QVERIFY(exporter.start(
            stripOf({Qt::red, Qt::green, Qt::blue}), QUrl::fromLocalFile(gif), mPlayback));
    // Both values must hold as soon as start returns, before any event has been handled.
    QVERIFY(mProgress.isRunning());
    QCOMPARE(mProgress.frameCount(), 3);
    // What the document does meanwhile does not reach the export.
    mAnimation.setFrameCount(1);
    // Had the export read these live objects, the file would hold one frame of 10 x 10 instead of
    // three of 2 x 2.
    mPlayback.setScale(5.0);

    // The end is delivered through this thread's event loop, so it can't slip by before wait
    // begins, however quick the export is.
    QVERIFY(finishedSpy.wait(20000));
    QCOMPARE(finishedSpy.first(), (QVariantList{true, false, QString()}));
    QVERIFY(!mProgress.isRunning());
    // One change to running and one back.
    QCOMPARE(runningSpy.size(), 2);
    QCOMPARE(mProgress.framesWritten(), 3);

    QImageReader reader(gif);
    QCOMPARE(reader.imageCount(), 3);
    for (const QColor &colour : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}) {
        const QImage frame = reader.read();
        QCOMPARE(frame.size(), QSize(2, 2));
        QCOMPARE(frame.pixelColor(1, 1), colour);
    }
}

void tst_GifExporter::reportsFailures()
{
    GifExporter exporter(&mProgress);
    QSignalSpy finishedSpy(&exporter, &GifExporter::finished);
    // start accepts the wrong suffix and returns true; the refusal comes later, through finished.
    QVERIFY(exporter.start(
            stripOf({Qt::red}), QUrl::fromLocalFile(path(QStringLiteral("a.png"))), mPlayback));
    QVERIFY(finishedSpy.wait(20000));
    QCOMPARE(finishedSpy.first(),
            (QVariantList{false, false,
                    QStringLiteral("Failed to export GIF: path must end with .gif")}));
    QVERIFY(!mProgress.isRunning());
}

void tst_GifExporter::refusesASecondExportWhileOneRuns()
{
    mAnimation.setFrameWidth(256);
    mAnimation.setFrameHeight(256);
    mAnimation.setFrameCount(4);
    mPlayback.setScale(4.0);
    GifExporter exporter(&mProgress);
    QSignalSpy finishedSpy(&exporter, &GifExporter::finished);
    QVERIFY(exporter.start(
            slowSheet(), QUrl::fromLocalFile(path(QStringLiteral("one.gif"))), mPlayback));
    QVERIFY(!exporter.start(
            slowSheet(), QUrl::fromLocalFile(path(QStringLiteral("two.gif"))), mPlayback));
    // Keeps the test short. The single finished signal belongs to the first export, so the refused
    // start must not emit one.
    mProgress.cancel();
    QVERIFY(finishedSpy.wait(60000));
    QCOMPARE(finishedSpy.size(), 1);
    QVERIFY(!QFile::exists(path(QStringLiteral("two.gif"))));
}

void tst_GifExporter::cancellingKeepsTheExistingFile()
{
    const QString gif = path(QStringLiteral("kept.gif"));
    QFile existing(gif);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("old contents");
    // Closed so that the contents are on disk before the export deals with the same path.
    existing.close();

    // Many slow frames: the cancel comes after the first one has been written.
    mAnimation.setFrameWidth(256);
    mAnimation.setFrameHeight(256);
    mAnimation.setFrameCount(50);
    mPlayback.setScale(4.0);
    GifExporter exporter(&mProgress);
    QSignalSpy finishedSpy(&exporter, &GifExporter::finished);
    QVERIFY(exporter.start(slowSheet(), QUrl::fromLocalFile(gif), mPlayback));
    QTRY_VERIFY_WITH_TIMEOUT(mProgress.framesWritten() >= 1, 60000);
    mProgress.cancel();

    QVERIFY(finishedSpy.wait(60000));
    const QVariantList result = finishedSpy.first();
    QCOMPARE(result.at(0).toBool(), false);
    QCOMPARE(result.at(1).toBool(), true);
    QCOMPARE(result.at(2).toString(), QStringLiteral("Exporting the GIF was cancelled"));
    // Shows that the export stopped early instead of dropping a complete result.
    QVERIFY(mProgress.framesWritten() < 50);
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("old contents"));
    QCOMPARE(QDir(mDir->path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.gif")});

    // The next export starts afresh, not cancelled.
    mAnimation.setFrameWidth(2);
    mAnimation.setFrameHeight(2);
    mAnimation.setFrameCount(1);
    mPlayback.setScale(1.0);
    QVERIFY(exporter.start(stripOf({Qt::red}), QUrl::fromLocalFile(gif), mPlayback));
    QVERIFY(!mProgress.isCancelled());
    QVERIFY(finishedSpy.wait(20000));
    QCOMPARE(finishedSpy.last().at(0).toBool(), true);
    QCOMPARE(QImageReader(gif).imageCount(), 1);
}

void tst_GifExporter::droppingTheExporterStopsTheExport()
{
    const QString gif = path(QStringLiteral("dropped.gif"));
    mAnimation.setFrameWidth(256);
    mAnimation.setFrameHeight(256);
    mAnimation.setFrameCount(50);
    mPlayback.setScale(4.0);
    {
        // The inner block destroys the exporter in mid-export. Its destructor has to have ended
        // the run by the time it returns, as the checks below follow without an event loop in
        // between.
        GifExporter exporter(&mProgress);
        QVERIFY(exporter.start(slowSheet(), QUrl::fromLocalFile(gif), mPlayback));
        QTRY_VERIFY_WITH_TIMEOUT(mProgress.framesWritten() >= 1, 60000);
    }
    QVERIFY(!mProgress.isRunning());
    QVERIFY(mProgress.framesWritten() < 50);
    // Results that the thread had queued go nowhere.
    QCoreApplication::sendPostedEvents();
    // Neither the GIF nor a partly written temporary file may remain.
    QVERIFY(QDir(mDir->path()).entryList(QDir::Files).isEmpty());
}

VEXLO_TEST_MAIN(tst_GifExporter)

#include "tst_gifexporter.moc"
