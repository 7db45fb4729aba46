/*
 * Drives an image project through loading, editing, saving, reverting, live previews, animation
 * and GIF export, on real files in a temporary directory. init() makes a new directory and project
 * for each test row and cleanup() drops both, so no state passes between tests. A typical test
 * opens a pattern image with openImage(), attaches its spies, runs an operation and then checks
 * pixels, signal counts and the undo stack together. Live previews run in a fixed order of begin,
 * modify and end, and an undo step appears only when the end commits a modification.
 */
#include "app/projectmanager.h"
#include "imaging/imageutils.h"
#include "projects/imageproject.h"
#include "testfiles.h"
#include "testregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The user id of "nobody" on the systems that the tests run on.
constexpr uid_t nobodyUserId = 65534;

// One pixel in a single format, so that images of different formats (a PNG reads back as ARGB32,
// our images are premultiplied) compare equal when they show the same.
QRgb argbAt(const QImage &image, int x, int y)
{
    // Converts the whole image for one pixel, which is affordable because the images compared this
    // way are a few pixels wide. The position must lie inside the image.
    return image.convertToFormat(QImage::Format_ARGB32).pixel(x, y);
}

// Compares what two images show and ignores their formats, unlike the == of QImage.
bool samePixels(const QImage &a, const QImage &b)
{
    // A null image matches nothing, not even another null image, so an image lost on both sides
    // can't pass as a match.
    if (a.isNull() || b.isNull() || a.size() != b.size())
        return false;
    // Converted once before the loops instead of calling argbAt(), which would convert the image
    // again for each pixel.
    const QImage argbA = a.convertToFormat(QImage::Format_ARGB32);
    const QImage argbB = b.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (argbA.pixel(x, y) != argbB.pixel(x, y))
                return false;
        }
    }
    return true;
}

// A small image whose every pixel differs, so that any shift, scaling or loss shows.
QImage patternImage(int width, int height, bool withAlpha)
{
    // Red follows x and green follows y in steps of 40, and blue follows the diagonal: pixel (2,
    // 1) is 80, 40, 60. With alpha it also gets 255 - 60 = 195. Alpha falls to 45 in the eighth
    // column and starts again at 255, so no pixel is fully transparent and loses its colour.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y,
                    QColor(x * 40 % 256, y * 40 % 256, (x + y) * 20 % 256,
                            withAlpha ? 255 - x * 30 % 240 : 255));
    }
    return image;
}

} // namespace

// The image project: a plain image file as the whole document, its size operations and live
// previews, and its animation flag.
class tst_ImageProject : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init() before each test and each data row, and cleanup() after it, also when
    // the test failed.
    void init();
    void cleanup();

    void freshProject();
    void createNew_data();
    void createNew();
    void createNewWithoutPixelsFails_data();
    void createNewWithoutPixelsFails();
    void roundTrip_data();
    void roundTrip();
    void saveAsNewProjectWritesTheFormatOfTheSuffix();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void saveIntoUnwritableFolderKeepsTheOldFile();
    void failedWriteKeepsTheOldFile();
    void saveIntoTemporaryDirectoryIsRefused();
    void revertReturnsToTheSavedImage();
    void loadFailure_data();
    void loadFailure();
    void setImageRefusesAnEmptyImage();

    void setSizeUnchangedPushesNothing();
    void setSizeGrowsAndShrinks_data();
    void setSizeGrowsAndShrinks();
    void cropWholeImagePushesNothing();
    void cropInnerRectangle();
    void cropOrSizeToNothingIsRefused();
    void twoCanvasSizeChangesAreTwoSteps();

    void previewOperationsNeedAnActivePreview();
    void previewMisuseIsWarnedAbout();
    void resizeCommit();
    void resizeAlwaysStartsFromTheImageBeforeThePreview();
    void resizeRollback();
    void resizeChangingOnlySmoothingPreviewsAgain();
    void resizeToNothingIsRefused();
    void commitOrRollbackWithoutModificationPushesNothing_data();
    void commitOrRollbackWithoutModificationPushesNothing();
    void rearrangeCommit();
    void rearrangeWithBadArgumentsIsRefused_data();
    void rearrangeWithBadArgumentsIsRefused();
    void differentModificationInOnePreviewIsRefused();
    void modificationWithoutAnUndoStepIsRefused();
    void twoPreviewsInARow();
    void closingDuringAPreviewDropsIt();

    void usingAnimationAddsOneAnimation();
    void closeResetsAnimation();
    void exportGif_data();
    void exportGif();
    void projectManagerMakesImageProjects();
    void reachableFromQml();

private:
    // A project opened from a real PNG file holding image.
    void openImage(const QImage &image, const QString &fileName = QStringLiteral("image.png"));
    QString path(const QString &fileName) const;

    // Declared before the project, so that the directory outlives it on destruction too, in the
    // same order that cleanup() keeps.
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<ImageProject> mProject;
};

void tst_ImageProject::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    // When a check in init() fails, QtTest doesn't run the test function, so the tests can rely on
    // a usable directory.
    QVERIFY(mDir->isValid());
    mProject = std::make_unique<ImageProject>();
}

void tst_ImageProject::cleanup()
{
    // The project goes first, while the directory that holds its file still exists.
    mProject.reset();
    mDir.reset();
}

QString tst_ImageProject::path(const QString &fileName) const
{
    // Only builds the name and creates nothing, so it also serves for files that are meant to be
    // missing.
    return mDir->filePath(fileName);
}

// Writes the image in the format of the name's suffix and loads it into mProject. A failed check
// returns from this helper alone: the test is marked as failed, but its next lines still run.
void tst_ImageProject::openImage(const QImage &image, const QString &fileName)
{
    QVERIFY(image.save(path(fileName)));
    QSignalSpy errorSpy(mProject.get(), &Project::errorOccurred);
    mProject->load(QUrl::fromLocalFile(path(fileName)));
    // The message must not call first() on an empty list, and it may be built even when the check
    // passes, hence the second test of isEmpty().
    QVERIFY2(errorSpy.isEmpty(),
            errorSpy.isEmpty() ? "" : qPrintable(errorSpy.first().first().toString()));
    QVERIFY(mProject->hasLoaded());
}

void tst_ImageProject::freshProject()
{
    QCOMPARE(mProject->type(), Project::ImageType);
    QCOMPARE(mProject->typeString(), QStringLiteral("ImageType"));
    QCOMPARE(mProject->objectName(), QStringLiteral("imageProject"));
    QVERIFY(!mProject->hasLoaded());
    // Without an image the size is the invalid -1 by -1, while the width and height in pixels read
    // 0. Code that tests for "no image" must know which of the two it asks.
    QCOMPARE(mProject->size(), QSize(-1, -1));
    QCOMPARE(mProject->widthInPixels(), 0);
    QCOMPARE(mProject->heightInPixels(), 0);
    QCOMPARE(mProject->currentLayerIndex(), -1);
    QVERIFY(mProject->exportedImage().isNull());
    QVERIFY(!mProject->isUsingAnimation());
    QCOMPARE(mProject->animationSystem()->animationCount(), 0);
}

void tst_ImageProject::createNew_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("1x1 white") << 1 << 1 << false << QColor(Qt::white);
    // Unequal sides show a swap of width and height, which the 1x1 row can't.
    QTest::newRow("5x3 transparent") << 5 << 3 << true << QColor(Qt::transparent);
}

void tst_ImageProject::createNew()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, transparent);
    QFETCH(QColor, colour);

    QSignalSpy createdSpy(mProject.get(), &Project::projectCreated);
    QSignalSpy errorSpy(mProject.get(), &Project::errorOccurred);
    mProject->createNew(width, height, transparent);

    QCOMPARE(createdSpy.count(), 1);
    QVERIFY(errorSpy.isEmpty());
    QVERIFY(mProject->hasLoaded());
    QVERIFY(mProject->isNewProject());
    QVERIFY(mProject->url().isEmpty());
    // A new project can be saved although it has no unsaved changes, because it has no file of its
    // own yet. canSave() is therefore wider than hasUnsavedChanges().
    QVERIFY(mProject->canSave());
    QVERIFY(!mProject->hasUnsavedChanges());
    QCOMPARE(mProject->size(), QSize(width, height));
    QCOMPARE(mProject->bounds(), QRect(0, 0, width, height));
    QVERIFY(samePixels(*mProject->image(), ImageUtils::filledImage(width, height, colour)));
    QVERIFY(samePixels(mProject->exportedImage(), *mProject->image()));

    // The image came from a PNG in the project's own temporary directory; a later temporary image
    // (the probe that finds the directory), made straight after, gets a name of its own.
    const QFileInfo temporaryImage(mProject->createTemporaryImage(1, 1, Qt::red).toLocalFile());
    // One file comes from createNew() and one from the probe. A reused name would have overwritten
    // the first and left a single file.
    const QStringList pngs = temporaryImage.dir().entryList({QStringLiteral("*.png")}, QDir::Files);
    QCOMPARE(pngs.size(), 2);

    // A second creation closes the first project.
    QSignalSpy closedSpy(mProject.get(), &Project::projectClosed);
    mProject->createNew(2, 2, true);
    QCOMPARE(closedSpy.count(), 1);
    QCOMPARE(createdSpy.count(), 2);
    QCOMPARE(mProject->size(), QSize(2, 2));
}

void tst_ImageProject::createNewWithoutPixelsFails_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    QTest::newRow("zero width") << 0 << 4;
    QTest::newRow("negative height") << 4 << -1;
}

// A QImage with a zero or negative side is null and can't be saved, so the refusal shows up as a
// failed write of the temporary image and the message names a file, not a size.
void tst_ImageProject::createNewWithoutPixelsFails()
{
    QFETCH(int, width);
    QFETCH(int, height);

    QSignalSpy createdSpy(mProject.get(), &Project::projectCreated);
    QSignalSpy errorSpy(mProject.get(), &Project::errorOccurred);
    mProject->createNew(width, height, false);
    QCOMPARE(errorSpy.count(), 1);
    // Only the start is compared, because the message goes on with the path of a temporary file
    // that differs from run to run.
    QVERIFY(errorSpy.first().first().toString().startsWith(
            QStringLiteral("Failed to save temporary image to ")));
    QVERIFY(createdSpy.isEmpty());
    QVERIFY(!mProject->hasLoaded());
    // The pointer stays usable after the failure; it is the image behind it that is null.
    QVERIFY(mProject->image()->isNull());
}

void tst_ImageProject::roundTrip_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("withAlpha");

    QTest::newRow("png") << QStringLiteral("sheet.png") << true;
    QTest::newRow("bmp") << QStringLiteral("sheet.bmp") << false;
    QTest::newRow("upper-case suffix") << QStringLiteral("SHEET.PNG") << true;
}

void tst_ImageProject::roundTrip()
{
    QFETCH(QString, fileName);
    QFETCH(bool, withAlpha);

    openImage(patternImage(6, 4, withAlpha), fileName);
    QCOMPARE(mProject->url(), QUrl::fromLocalFile(path(fileName)));
    QVERIFY(!mProject->isNewProject());

    // Edit the way the canvas does, then change the size through the undo stack.
    mProject->image()->setPixelColor(2, 1, QColor(10, 200, 30));
    // Painting straight onto the image pushes no undo step. The size change does, and with it the
    // project counts as changed.
    mProject->setSize(QSize(7, 5));
    mProject->image()->setPixelColor(6, 4, QColor(1, 2, 3));
    // Taken after the last edit, at (6, 4), the bottom right pixel of the 7x5 image. That pixel
    // didn't exist in the 6x4 image that was loaded, so the file must hold the grown area as well.
    const QImage edited = mProject->image()->copy();
    QVERIFY(mProject->hasUnsavedChanges());

    QSignalSpy savedSpy(mProject.get(), &Project::postProjectSaved);
    QVERIFY(mProject->save());
    QCOMPARE(savedSpy.count(), 1);
    QVERIFY(!mProject->hasUnsavedChanges());
    // Unlike a new project, one that has its file and no changes has nothing to save.
    QVERIFY(!mProject->canSave());

    // The file was written in the format of its own suffix, whatever its case.
    QCOMPARE(QImageReader::imageFormat(path(fileName)),
            QFileInfo(fileName).suffix().toLower().toLatin1());

    // A second project reads the file from disk, so the comparison can't be met by pixels that
    // mProject still holds in memory.
    ImageProject reloaded;
    reloaded.load(QUrl::fromLocalFile(path(fileName)));
    QVERIFY(reloaded.hasLoaded());
    QVERIFY(samePixels(*reloaded.image(), edited));
}

void tst_ImageProject::saveAsNewProjectWritesTheFormatOfTheSuffix()
{
    mProject->createNew(3, 2, false);
    mProject->image()->setPixelColor(0, 0, QColor(Qt::blue));

    QSignalSpy newProjectSpy(mProject.get(), &Project::newProjectChanged);
    const QUrl bmpUrl = QUrl::fromLocalFile(path(QStringLiteral("new.bmp")));
    QVERIFY(mProject->saveAs(bmpUrl));
    // The project's own image began as a PNG, so a BMP here means that the image was encoded again
    // for the new suffix and the temporary file wasn't just copied.
    QCOMPARE(QImageReader::imageFormat(path(QStringLiteral("new.bmp"))), QByteArray("bmp"));
    QCOMPARE(newProjectSpy.count(), 1);
    QVERIFY(!mProject->isNewProject());
    QCOMPARE(mProject->url(), bmpUrl);
    QVERIFY(mProject->undoStack()->isClean());

    // A suffix that no writer handles fails, and the project stays the BMP's.
    const QString unknown = path(QStringLiteral("new.unknownformat"));
    // Attached after the successful save, so the single error counted below belongs to the second
    // saveAs().
    QSignalSpy errorSpy(mProject.get(), &Project::errorOccurred);
    // ignoreMessage() has to come before the call that warns. It also fails the test when the
    // warning doesn't come, so it is a check as much as a filter.
    QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QStringLiteral("^Cannot write .*new\\.unknownformat")));
    QVERIFY(!mProject->saveAs(QUrl::fromLocalFile(unknown)));
    QCOMPARE(errorSpy.count(), 1);
    QCOMPARE(errorSpy.first().first().toString(),
            QStringLiteral("Failed to save project's image to %1").arg(unknown));
    // A failed saveAs() must not move the project to the new name, or the next plain save would go
    // to the wrong file.
    QCOMPARE(mProject->url(), bmpUrl);
    QVERIFY(!QFile::exists(unknown));
}

void tst_ImageProject::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("fileName");

    // A file that an earlier program left under a name that no image writer handles.
    QTest::newRow("unknown suffix") << QStringLiteral("old.unknownformat");
    // A name without a dot gives no suffix at all to choose a format by, which is a different case
    // from an unknown one.
    QTest::newRow("no suffix") << QStringLiteral("old");
}

void tst_ImageProject::failedSaveKeepsTheOldFile()
{
    QFETCH(QString, fileName);

    const QString target = path(fileName);
    // The length is given because the data is treated as bytes: 28 characters of text including
    // the newline, then three control bytes.
    const QByteArray oldContents("not written by this program\n\x01\x02\x03", 31);
    {
        // The inner scope destroys the file object, which flushes and closes it before saveAs()
        // meets the same path.
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(oldContents), oldContents.size());
    }

    openImage(patternImage(3, 3, true));
    mProject->setSize(QSize(4, 4));

    QSignalSpy errorSpy(mProject.get(), &Project::errorOccurred);
    QSignalSpy savedSpy(mProject.get(), &Project::postProjectSaved);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot write ")));
    QVERIFY(!mProject->saveAs(QUrl::fromLocalFile(target)));

    QCOMPARE(errorSpy.count(), 1);
    QCOMPARE(errorSpy.first().first().toString(),
            QStringLiteral("Failed to save project's image to %1").arg(target));
    QVERIFY(savedSpy.isEmpty());
    // The old bytes must survive in full, so the target can't be truncated before the save is
    // known to succeed.
    QCOMPARE(TestFiles::contents(target), oldContents);
    // Only the old file and the project's own image are in the folder: nothing was left behind.
    QCOMPARE(QDir(mDir->path()).entryList(QDir::Files).size(), 2);
    // The project is still the one it was, with its unsaved change.
    QCOMPARE(mProject->url(), QUrl::fromLocalFile(path(QStringLiteral("image.png"))));
    QVERIFY(mProject->hasUnsavedChanges());
}

void tst_ImageProject::saveIntoUnwritableFolderKeepsTheOldFile()
{
    openImage(patternImage(3, 3, true));
    const QByteArray oldContents = TestFiles::contents(path(QStringLiteral("image.png")));
    // Gives the project an unsaved change, whose survival is checked at the end.
    mProject->setSize(QSize(5, 5));

    // A folder that does not exist.
    const QString missingTarget = path(QStringLiteral("missing/folder/image.png"));
    QSignalSpy errorSpy(mProject.get(), &Project::errorOccurred);
    // The suffix is a known one here, so the failure comes when the file is opened and the warning
    // differs from the "Cannot write" of an unknown format.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot open ")));
    QVERIFY(!mProject->saveAs(QUrl::fromLocalFile(missingTarget)));
    QCOMPARE(errorSpy.count(), 1);
    QCOMPARE(errorSpy.first().first().toString(),
            QStringLiteral("Failed to save project's image to %1").arg(missingTarget));

    // The project's own folder made read-only: its file must survive a failed save. The superuser
    // ignores permissions, so it saves as an ordinary user.
    const QFile::Permissions permissions = QFile::permissions(mDir->path());
    // Taking away the write permission stops files from being created or replaced in the folder.
    // Reading and entering stay allowed for others too, because the save may run as a user who
    // doesn't own the folder.
    QVERIFY(QFile::setPermissions(
            mDir->path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    // Runs on every way out, a failed check or a skip included. Without it the temporary directory
    // would stay read-only and its file couldn't be removed by an ordinary user.
    const auto restorePermissions = qScopeGuard(
            [&] { QFile::setPermissions(mDir->path(), permissions); });
    const bool superuser = geteuid() == 0;
    // Only the effective user id changes, so the process can take its old one back after the save.
    if (superuser && seteuid(nobodyUserId) != 0)
        QSKIP("Cannot save as an ordinary user");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot open ")));
    // The result is kept and checked later, because a failed QVERIFY returns at once and would
    // leave the process running as the other user for the tests that follow.
    const bool saved = mProject->save();
    if (superuser)
        QVERIFY(seteuid(0) == 0);

    QVERIFY(!saved);
    // One error from the missing folder and one from the read-only folder, both caught by the same
    // spy.
    QCOMPARE(errorSpy.count(), 2);
    QCOMPARE(errorSpy.last().first().toString(),
            QStringLiteral("Failed to save project's image to %1").arg(
                    path(QStringLiteral("image.png"))));
    QCOMPARE(TestFiles::contents(path(QStringLiteral("image.png"))), oldContents);
    QVERIFY(mProject->hasUnsavedChanges());
}

void tst_ImageProject::failedWriteKeepsTheOldFile()
{
    // Noise, so that the written file is far larger than the limit below.
    QImage noise(128, 128, QImage::Format_ARGB32);
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, QRandomGenerator::global()->generate());
    }
    // BMP: the PNG writer of the toolkit leaks its row table when a write fails.
    const QString fileName = QStringLiteral("image.bmp");
    // Must come before the limit is set, since it writes the whole image file itself.
    openImage(noise, fileName);
    const QByteArray oldContents = TestFiles::contents(path(fileName));
    mProject->image()->setPixel(0, 0, qRgba(1, 2, 3, 4));
    // Makes an unsaved change through the undo stack; the painted pixel alone wouldn't push a
    // step.
    mProject->setSize(QSize(130, 130));

    // A disk that fills up while the file is written: writes past the limit fail.
    rlimit oldLimit{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &oldLimit) == 0);
    // Passing the file size limit raises this signal, which ends the process by default. With the
    // signal ignored, the write just fails with an error that the save has to handle.
    const auto oldSignalHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = oldLimit;
    // Only the soft limit goes down. The hard limit stays, so that even an ordinary process may
    // raise the soft one again. Even at three bytes a pixel, the original 128x128 image takes
    // 49152 bytes, far past 512.
    limit.rlim_cur = 512;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
    // The limit and the signal handler belong to the whole process, so leaving them in place would
    // make later tests and their output files fail.
    const auto restore = qScopeGuard([&] {
        setrlimit(RLIMIT_FSIZE, &oldLimit);
        signal(SIGXFSZ, oldSignalHandler);
    });

    QSignalSpy errorSpy(mProject.get(), &Project::errorOccurred);
    // The error may surface during the write or only when the finished file takes the place of the
    // old one, so either warning is accepted.
    QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^Failed to (write|replace) ")));
    QVERIFY(!mProject->save());
    QCOMPARE(errorSpy.count(), 1);
    QCOMPARE(errorSpy.first().first().toString(),
            QStringLiteral("Failed to save project's image to %1").arg(path(fileName)));
    QCOMPARE(TestFiles::contents(path(fileName)), oldContents);
    // The folder must hold exactly the old file, so a partly written helper file may not stay
    // behind.
    QCOMPARE(QDir(mDir->path()).entryList(QDir::Files), QStringList{fileName});
    QVERIFY(mProject->hasUnsavedChanges());
}

void tst_ImageProject::saveIntoTemporaryDirectoryIsRefused()
{
    mProject->createNew(2, 2, false);
    const QString temporaryDir
            = QFileInfo(mProject->createTemporaryImage(1, 1, Qt::red).toLocalFile()).absolutePath();
    const QString target = temporaryDir + QStringLiteral("/saved.png");

    QSignalSpy errorSpy(mProject.get(), &Project::errorOccurred);
    // The target has a valid suffix and its folder exists, so the place alone is the reason for
    // the refusal.
    QVERIFY(!mProject->saveAs(QUrl::fromLocalFile(target)));
    QCOMPARE(errorSpy.count(), 1);
    QCOMPARE(errorSpy.first().first().toString(),
            QStringLiteral("Cannot save project in internal temporary directory"));
    QVERIFY(!QFile::exists(target));
    // The project still counts as new, as a refused save gives it no file of its own.
    QVERIFY(mProject->isNewProject());
}

void tst_ImageProject::revertReturnsToTheSavedImage()
{
    const QImage original = patternImage(4, 4, true);
    openImage(original);
    mProject->setSize(QSize(6, 6));
    mProject->revert();
    QVERIFY(samePixels(*mProject->image(), original));
    QVERIFY(!mProject->hasUnsavedChanges());

    // Saved after a change, then the saved step undone and replaced by another edit: the saved
    // image is only in the file now.
    mProject->setSize(QSize(5, 5));
    // Moves the clean state of the undo stack to the 5x5 image.
    QVERIFY(mProject->save());
    const QImage saved = mProject->image()->copy();
    mProject->undoStack()->undo();
    // Pushing after an undo discards the steps that could be redone, and the saved state is among
    // them. No undo or redo leads back to the 5x5 image from here, so revert() has to get it from
    // the file.
    mProject->crop(QRect(1, 1, 2, 2));
    mProject->revert();
    QVERIFY(mProject->hasLoaded());
    QVERIFY(samePixels(*mProject->image(), saved));
    QVERIFY(!mProject->hasUnsavedChanges());
}

void tst_ImageProject::loadFailure_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("contents");

    QTest::newRow("not an image") << QStringLiteral("text.png")
            << QByteArray("plain text, not a picture");
    // The PNG signature and the start of the header chunk, cut off before the header's data. It
    // looks like a PNG at first and fails only on further reading. The length of 16 is needed
    // because the data contains zero bytes, at which a plain string would end.
    QTest::newRow("truncated png") << QStringLiteral("cut.png")
            << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    // Empty contents stand for "create no file" in the test below.
    QTest::newRow("missing file") << QStringLiteral("missing.png") << QByteArray();
}

void tst_ImageProject::loadFailure()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, contents);

    // An empty file would be a different case from a missing one, so nothing is created for that
    // row.
    if (!contents.isEmpty()) {
        QFile file(path(fileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    QSignalSpy errorSpy(mProject.get(), &Project::errorOccurred);
    QSignalSpy loadedSpy(mProject.get(), &Project::projectLoaded);
    mProject->load(QUrl::fromLocalFile(path(fileName)));
    QCOMPARE(errorSpy.count(), 1);
    QCOMPARE(errorSpy.first().first().toString(),
            QStringLiteral("Failed to open project's image at %1").arg(path(fileName)));
    QVERIFY(loadedSpy.isEmpty());
    QVERIFY(!mProject->hasLoaded());
    // The project ends as a fresh one: no address, no image and not loaded, rather than half
    // opened.
    QVERIFY(mProject->url().isEmpty());
    QVERIFY(mProject->image()->isNull());
}

void tst_ImageProject::setImageRefusesAnEmptyImage()
{
    openImage(patternImage(3, 3, false));
    QSignalSpy errorSpy(mProject.get(), &Project::errorOccurred);
    QSignalSpy sizeSpy(mProject.get(), &Project::sizeChanged);
    mProject->setImage(QImage());
    // A QImage with a zero side is null as well, whatever its other side, so both calls meet the
    // same refusal and report one error each.
    mProject->setImage(QImage(0, 4, QImage::Format_ARGB32_Premultiplied));
    QCOMPARE(errorSpy.count(), 2);
    QCOMPARE(errorSpy.first().first().toString(),
            QStringLiteral("Cannot set image's width or height to zero"));
    QVERIFY(sizeSpy.isEmpty());
    QVERIFY(samePixels(*mProject->image(), patternImage(3, 3, false)));

    // The same size still announces a size change: the commands rely on it.
    mProject->setImage(patternImage(3, 3, true));
    QCOMPARE(sizeSpy.count(), 1);
}

// Canvas size and crop

void tst_ImageProject::setSizeUnchangedPushesNothing()
{
    openImage(patternImage(4, 4, true));
    // A pushed step takes the undo stack out of its clean state even if it changes nothing, and
    // the project would then ask to be saved for no reason.
    mProject->setSize(QSize(4, 4));
    QCOMPARE(mProject->undoStack()->count(), 0);
    QVERIFY(!mProject->hasUnsavedChanges());
}

void tst_ImageProject::setSizeGrowsAndShrinks_data()
{
    QTest::addColumn<QSize>("newSize");

    QTest::newRow("grow to 6x5") << QSize(6, 5);
    QTest::newRow("shrink to 2x3") << QSize(2, 3);
    // Grows in one direction and cuts in the other within a single step.
    QTest::newRow("wider, lower") << QSize(7, 2);
}

void tst_ImageProject::setSizeGrowsAndShrinks()
{
    QFETCH(QSize, newSize);

    const QImage original = patternImage(4, 4, true);
    openImage(original);
    QSignalSpy sizeSpy(mProject.get(), &Project::sizeChanged);
    QSignalSpy contentsSpy(mProject.get(), &Project::contentsModified);

    mProject->setSize(newSize);
    QCOMPARE(mProject->size(), newSize);
    QCOMPARE(sizeSpy.count(), 1);
    QCOMPARE(contentsSpy.count(), 1);
    QCOMPARE(mProject->undoStack()->count(), 1);
    QCOMPARE(mProject->undoStack()->undoText(), QStringLiteral("ChangeCanvasSize"));

    // Old pixels stay at their place from the top-left; what was added is transparent.
    const QImage grown = mProject->image()->copy();
    // In the 7x2 row, for example, pixel (3, 1) must be the original one and (4, 1) transparent.
    for (int y = 0; y < newSize.height(); ++y) {
        for (int x = 0; x < newSize.width(); ++x)
            QCOMPARE(argbAt(grown, x, y),
                    x < 4 && y < 4 ? argbAt(original, x, y) : qRgba(0, 0, 0, 0));
    }

    mProject->undoStack()->undo();
    // Undo and redo announce the size as the first change did, so the count rises by one each
    // time.
    QCOMPARE(sizeSpy.count(), 2);
    QVERIFY(samePixels(*mProject->image(), original));
    mProject->undoStack()->redo();
    QCOMPARE(sizeSpy.count(), 3);
    QVERIFY(samePixels(*mProject->image(), grown));
}

void tst_ImageProject::cropWholeImagePushesNothing()
{
    openImage(patternImage(5, 3, true));
    mProject->crop(QRect(0, 0, 5, 3));
    QCOMPARE(mProject->undoStack()->count(), 0);
}

void tst_ImageProject::cropInnerRectangle()
{
    const QImage original = patternImage(6, 5, true);
    openImage(original);
    QSignalSpy sizeSpy(mProject.get(), &Project::sizeChanged);

    // The offsets 1 and 2 differ, as do the sides, so a swap of x and y would show.
    const QRect rect(1, 2, 3, 2);
    mProject->crop(rect);
    QCOMPARE(mProject->undoStack()->count(), 1);
    QCOMPARE(mProject->undoStack()->undoText(), QStringLiteral("CropImageCanvas"));
    QCOMPARE(mProject->size(), rect.size());
    QVERIFY(samePixels(*mProject->image(), original.copy(rect)));

    // Undo brings back the pixels outside the rectangle too; redo crops to exactly the same image.
    mProject->undoStack()->undo();
    QVERIFY(samePixels(*mProject->image(), original));
    mProject->undoStack()->redo();
    QVERIFY(samePixels(*mProject->image(), original.copy(rect)));
    // One announcement each for the crop, the undo and the redo.
    QCOMPARE(sizeSpy.count(), 3);

    // A rectangle reaching past the image: the part outside comes out transparent.
    mProject->crop(QRect(2, 1, 3, 3));
    QCOMPARE(mProject->size(), QSize(3, 3));
    // The image is now the 3x2 crop, whose (0, 0) was (1, 2) in the original. Cropping again at
    // (2, 1) therefore starts at the original's (3, 3). That is the last pixel of the small image,
    // so (2, 2) of the result lies outside it.
    QCOMPARE(argbAt(*mProject->image(), 0, 0), argbAt(original, 3, 3));
    QCOMPARE(argbAt(*mProject->image(), 2, 2), qRgba(0, 0, 0, 0));
}

void tst_ImageProject::cropOrSizeToNothingIsRefused()
{
    const QImage original = patternImage(4, 4, true);
    openImage(original);
    QSignalSpy errorSpy(mProject.get(), &Project::errorOccurred);

    mProject->crop(QRect(1, 1, 0, 3));
    mProject->setSize(QSize(0, 4));
    // A negative side is refused in the same way as a zero one and gets the same message.
    mProject->setSize(QSize(-3, 2));

    // Each is reported, and no undo step is left behind that would do nothing.
    QCOMPARE(errorSpy.count(), 3);
    // A spy is itself a list with one entry of arguments for each emission, so the loop checks the
    // three messages in turn.
    for (const QList<QVariant> &arguments : errorSpy)
        QCOMPARE(arguments.first().toString(),
                QStringLiteral("Cannot set image's width or height to zero"));
    QCOMPARE(mProject->undoStack()->count(), 0);
    QVERIFY(samePixels(*mProject->image(), original));
}

void tst_ImageProject::twoCanvasSizeChangesAreTwoSteps()
{
    openImage(patternImage(4, 4, true));
    mProject->setSize(QSize(5, 5));
    mProject->setSize(QSize(6, 6));
    // Two changes of the same kind must not merge into one step: a single undo goes back to 5x5,
    // not to 4x4.
    QCOMPARE(mProject->undoStack()->count(), 2);
    mProject->undoStack()->undo();
    QCOMPARE(mProject->size(), QSize(5, 5));
}

// Live preview

void tst_ImageProject::previewOperationsNeedAnActivePreview()
{
    const QImage original = patternImage(4, 4, true);
    openImage(original);
    QSignalSpy contentsSpy(mProject.get(), &Project::contentsModified);

    // Given as plain text, the message has to match in full; the regular expressions elsewhere
    // match a part.
    QTest::ignoreMessage(QtWarningMsg, "Cannot resize as live preview isn't active");
    mProject->resize(8, 8, false);
    QTest::ignoreMessage(
            QtWarningMsg, "Cannot rearrange contents into grid as live preview isn't active");
    mProject->rearrangeContentsIntoGrid(2, 2, 1, 4);
    QTest::ignoreMessage(
            QtWarningMsg, "Cannot make live preview modification as live preview isn't active");
    // The direct call takes a ready image and makes its own check, with its own warning. The two
    // operations above stop earlier, each with a message that names it.
    mProject->makeLivePreviewModification(
            Project::LivePreviewModification::Resize, patternImage(2, 2, true));

    QVERIFY(contentsSpy.isEmpty());
    QVERIFY(samePixels(*mProject->image(), original));
    QCOMPARE(mProject->undoStack()->count(), 0);
}

void tst_ImageProject::previewMisuseIsWarnedAbout()
{
    openImage(patternImage(4, 4, true));

    QTest::ignoreMessage(QtWarningMsg, "Can't end live preview as it isn't active");
    // An end without a begin only warns, whichever action it asks for.
    mProject->endLivePreview(Project::CommitModification);

    mProject->beginLivePreview();
    mProject->resize(8, 8, false);
    // A second begin must not take the previewed image as the one to go back to.
    QTest::ignoreMessage(QtWarningMsg, "Live preview already active");
    mProject->beginLivePreview();
    // The second begin was ignored, so rolling back goes from the 8x8 preview to the 4x4 image
    // that the first one remembered.
    mProject->endLivePreview(Project::RollbackModification);
    QVERIFY(samePixels(*mProject->image(), patternImage(4, 4, true)));
}

void tst_ImageProject::resizeCommit()
{
    const QImage original = patternImage(4, 4, true);
    openImage(original);
    QSignalSpy sizeSpy(mProject.get(), &Project::sizeChanged);
    QSignalSpy contentsSpy(mProject.get(), &Project::contentsModified);

    // Smooth scaling depends on the format: the expected result starts from the image as read.
    const QImage before = mProject->image()->copy();
    mProject->beginLivePreview();
    mProject->resize(10, 10, false);
    mProject->resize(20, 20, true);
    // Each preview announces the contents, so that views can redraw, but leaves the undo stack
    // alone until the end.
    QCOMPARE(contentsSpy.count(), 2);
    QCOMPARE(mProject->undoStack()->count(), 0);
    // Computed from the 4x4 image, not from the 10x10 preview in between.
    const QImage expected = ImageUtils::resizeContents(before, QSize(20, 20), true);
    QVERIFY(samePixels(*mProject->image(), expected));

    mProject->endLivePreview(Project::CommitModification);
    QCOMPARE(mProject->undoStack()->count(), 1);
    QCOMPARE(mProject->undoStack()->undoText(), QStringLiteral("ChangeImageSize"));
    // The commit shows nothing new but still announces the size and the contents.
    QVERIFY(samePixels(*mProject->image(), expected));
    // A count of one after the commit means that the two previews announced no size, although the
    // image did change size under them. Listeners to sizeChanged hear of the commit alone.
    QCOMPARE(sizeSpy.count(), 1);
    // Two previews and the commit.
    QCOMPARE(contentsSpy.count(), 3);
    QVERIFY(mProject->hasUnsavedChanges());

    mProject->undoStack()->undo();
    QCOMPARE(sizeSpy.count(), 2);
    QCOMPARE(mProject->size(), QSize(4, 4));
    QVERIFY(samePixels(*mProject->image(), original));
    mProject->undoStack()->redo();
    QCOMPARE(sizeSpy.count(), 3);
    QVERIFY(samePixels(*mProject->image(), expected));
}

void tst_ImageProject::resizeAlwaysStartsFromTheImageBeforeThePreview()
{
    const QImage original = patternImage(4, 4, true);
    openImage(original);

    mProject->beginLivePreview();
    mProject->resize(2, 2, false);
    mProject->resize(4, 4, false);
    mProject->endLivePreview(Project::CommitModification);
    // Scaling the 2x2 result back up would have lost three pixels of every four.
    QVERIFY(samePixels(*mProject->image(), original));
    // The final size equals the original one, yet a step is pushed, because a modification was
    // made during the preview. That differs from a preview whose first request is the current
    // size, which counts as no modification.
    QCOMPARE(mProject->undoStack()->count(), 1);
}

void tst_ImageProject::resizeRollback()
{
    const QImage original = patternImage(4, 4, true);
    openImage(original);
    QSignalSpy contentsSpy(mProject.get(), &Project::contentsModified);

    mProject->beginLivePreview();
    mProject->resize(9, 3, false);
    QCOMPARE(mProject->size(), QSize(9, 3));
    mProject->endLivePreview(Project::RollbackModification);

    QVERIFY(samePixels(*mProject->image(), original));
    // One for the preview and one for the return to the old image, which views must redraw too.
    QCOMPARE(contentsSpy.count(), 2);
    QCOMPARE(mProject->undoStack()->count(), 0);
    QVERIFY(!mProject->hasUnsavedChanges());
}

void tst_ImageProject::resizeChangingOnlySmoothingPreviewsAgain()
{
    openImage(patternImage(4, 4, true));
    const QImage original = mProject->image()->copy();

    mProject->beginLivePreview();
    mProject->resize(7, 7, false);
    QVERIFY(samePixels(
            *mProject->image(), ImageUtils::resizeContents(original, QSize(7, 7), false)));
    // The size is the same as in the last call, so a check that compares sizes alone would wrongly
    // skip this one.
    mProject->resize(7, 7, true);
    const QImage smooth = ImageUtils::resizeContents(original, QSize(7, 7), true);
    // Makes sure that the two ways of scaling differ for this image at all, as the next check
    // would otherwise prove nothing.
    QVERIFY(!samePixels(smooth, ImageUtils::resizeContents(original, QSize(7, 7), false)));
    QVERIFY(samePixels(*mProject->image(), smooth));
    mProject->endLivePreview(Project::CommitModification);
    QVERIFY(samePixels(*mProject->image(), smooth));
}

void tst_ImageProject::resizeToNothingIsRefused()
{
    const QImage original = patternImage(4, 4, true);
    openImage(original);

    mProject->beginLivePreview();
    // Scaling to a zero width gives a null image, and the warning comes from the step that takes
    // the new image, which refuses it.
    QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(
                    QStringLiteral("^Cannot make live preview modification .* with a null image")));
    mProject->resize(0, 5, false);
    QVERIFY(samePixels(*mProject->image(), original));
    // The refused call left no modification behind, so the commit has nothing to push.
    mProject->endLivePreview(Project::CommitModification);
    QCOMPARE(mProject->undoStack()->count(), 0);
    QVERIFY(samePixels(*mProject->image(), original));
}

void tst_ImageProject::commitOrRollbackWithoutModificationPushesNothing_data()
{
    QTest::addColumn<Project::LivePreviewModificationAction>("action");

    QTest::newRow("commit") << Project::CommitModification;
    QTest::newRow("rollback") << Project::RollbackModification;
}

void tst_ImageProject::commitOrRollbackWithoutModificationPushesNothing()
{
    QFETCH(Project::LivePreviewModificationAction, action);

    const QImage original = patternImage(4, 4, true);
    openImage(original);
    QSignalSpy contentsSpy(mProject.get(), &Project::contentsModified);

    mProject->beginLivePreview();
    // A dialog opening with the current size asks for it once: that is no modification.
    mProject->resize(4, 4, true);
    mProject->endLivePreview(action);

    // Both rows expect the same: without a modification, committing and rolling back come to the
    // same thing.
    QCOMPARE(mProject->undoStack()->count(), 0);
    QVERIFY(contentsSpy.isEmpty());
    QVERIFY(samePixels(*mProject->image(), original));

    // The preview has ended: a new one may start.
    mProject->beginLivePreview();
    mProject->resize(2, 2, false);
    mProject->endLivePreview(Project::CommitModification);
    QCOMPARE(mProject->undoStack()->count(), 1);
}

void tst_ImageProject::rearrangeCommit()
{
    // Four 2x2 cells in a row, re-laid as two columns and two rows.
    const QImage original = patternImage(8, 2, true);
    openImage(original);
    QSignalSpy sizeSpy(mProject.get(), &Project::sizeChanged);

    mProject->beginLivePreview();
    // The arguments are cell width, cell height, columns and rows. This first layout is a single
    // column of four cells, which the next call replaces.
    mProject->rearrangeContentsIntoGrid(2, 2, 1, 4);
    mProject->rearrangeContentsIntoGrid(2, 2, 2, 2);
    // The expected layout comes from the original and not from the column just previewed. The
    // third cell starts at x = 4 in the row of cells and lands at (0, 2), in the first column of
    // the second row. The helper works on a list of images, hence the braces and first().
    const QImage expected = ImageUtils::rearrangeContentsIntoGrid({original}, 2, 2, 2, 2).first();
    QCOMPARE(expected.size(), QSize(4, 4));
    QVERIFY(samePixels(*mProject->image(), expected));
    // The third cell starts the second row.
    QCOMPARE(argbAt(*mProject->image(), 0, 2), argbAt(original, 4, 0));

    mProject->endLivePreview(Project::CommitModification);
    QCOMPARE(mProject->undoStack()->count(), 1);
    QCOMPARE(mProject->undoStack()->undoText(), QStringLiteral("RearrangeImageContentsIntoGrid"));
    // The two previews announced no size; the commit did, once.
    QCOMPARE(sizeSpy.count(), 1);

    mProject->undoStack()->undo();
    QVERIFY(samePixels(*mProject->image(), original));
    QCOMPARE(sizeSpy.count(), 2);
    mProject->undoStack()->redo();
    QVERIFY(samePixels(*mProject->image(), expected));
    QCOMPARE(sizeSpy.count(), 3);
}

// Each row spoils a single argument and keeps the other three valid, so no check can hide behind
// another.
void tst_ImageProject::rearrangeWithBadArgumentsIsRefused_data()
{
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<int>("cellHeight");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");

    QTest::newRow("zero cell width") << 0 << 2 << 2 << 2;
    QTest::newRow("zero rows") << 2 << 2 << 2 << 0;
    QTest::newRow("negative columns") << 2 << 2 << -2 << 2;
    QTest::newRow("negative cell height") << 2 << -1 << 2 << 2;
}

void tst_ImageProject::rearrangeWithBadArgumentsIsRefused()
{
    QFETCH(int, cellWidth);
    QFETCH(int, cellHeight);
    QFETCH(int, columns);
    QFETCH(int, rows);

    const QImage original = patternImage(8, 2, true);
    openImage(original);
    QSignalSpy contentsSpy(mProject.get(), &Project::contentsModified);

    mProject->beginLivePreview();
    QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QStringLiteral("^rearrangeContentsIntoGrid called with invalid")));
    // The refusal comes before the preview changes, so no signal is sent and the commit below
    // finds no modification.
    mProject->rearrangeContentsIntoGrid(cellWidth, cellHeight, columns, rows);
    QVERIFY(contentsSpy.isEmpty());
    QVERIFY(samePixels(*mProject->image(), original));
    mProject->endLivePreview(Project::CommitModification);
    QCOMPARE(mProject->undoStack()->count(), 0);
}

// A preview keeps to the kind of its first modification, because the commit pushes one undo step
// and that step has one kind.
void tst_ImageProject::differentModificationInOnePreviewIsRefused()
{
    const QImage original = patternImage(8, 2, true);
    openImage(original);

    mProject->beginLivePreview();
    mProject->resize(4, 4, false);
    const QImage resized = mProject->image()->copy();
    QTest::ignoreMessage(QtWarningMsg,
            "Cannot make live preview modification "
            "Project::LivePreviewModification::RearrangeContentsIntoGrid as it is "
            "different to the current modification of Project::LivePreviewModification::Resize");
    mProject->rearrangeContentsIntoGrid(2, 2, 2, 2);
    // The refused call leaves the earlier preview in place, and the commit then makes the step for
    // the resize.
    QVERIFY(samePixels(*mProject->image(), resized));

    mProject->endLivePreview(Project::CommitModification);
    QCOMPARE(mProject->undoStack()->count(), 1);
    QCOMPARE(mProject->undoStack()->undoText(), QStringLiteral("ChangeImageSize"));
}

void tst_ImageProject::modificationWithoutAnUndoStepIsRefused()
{
    const QImage original = patternImage(4, 4, true);
    openImage(original);
    QSignalSpy contentsSpy(mProject.get(), &Project::contentsModified);

    // An image project has no undo step for moving contents: showing one could not be committed.
    mProject->beginLivePreview();
    QTest::ignoreMessage(QtWarningMsg,
            "Cannot make live preview modification Project::LivePreviewModification::MoveContents "
            "as this project has no such modification");
    // The image has the right size and isn't null, so the kind of modification is the only reason
    // to refuse it.
    mProject->makeLivePreviewModification(
            Project::LivePreviewModification::MoveContents, patternImage(4, 4, false));
    QVERIFY(contentsSpy.isEmpty());
    QVERIFY(samePixels(*mProject->image(), original));
    mProject->endLivePreview(Project::CommitModification);
    QCOMPARE(mProject->undoStack()->count(), 0);
    QVERIFY(samePixels(*mProject->image(), original));
}

void tst_ImageProject::twoPreviewsInARow()
{
    const QImage original = patternImage(8, 2, true);
    openImage(original);

    mProject->beginLivePreview();
    mProject->resize(8, 4, false);
    mProject->endLivePreview(Project::CommitModification);
    const QImage resized = mProject->image()->copy();

    mProject->beginLivePreview();
    // The resized 8x4 image holds eight cells of 2x2, four across and two down. Two columns and
    // four rows take them all and give a 4x8 image.
    mProject->rearrangeContentsIntoGrid(2, 2, 2, 4);
    mProject->endLivePreview(Project::CommitModification);
    QCOMPARE(mProject->size(), QSize(4, 8));

    QCOMPARE(mProject->undoStack()->count(), 2);
    QCOMPARE(mProject->undoStack()->undoText(), QStringLiteral("RearrangeImageContentsIntoGrid"));
    // The steps come off in reverse order, so the first undo must return the resized image, not
    // the one that was opened.
    mProject->undoStack()->undo();
    QVERIFY(samePixels(*mProject->image(), resized));
    QCOMPARE(mProject->undoStack()->undoText(), QStringLiteral("ChangeImageSize"));
    mProject->undoStack()->undo();
    QVERIFY(samePixels(*mProject->image(), original));
}

void tst_ImageProject::closingDuringAPreviewDropsIt()
{
    openImage(patternImage(8, 2, true));
    mProject->beginLivePreview();
    mProject->resize(4, 4, false);
    // No endLivePreview() comes first, so close() itself has to drop the image and the kind that
    // the preview remembered.
    mProject->close();
    QVERIFY(mProject->image()->isNull());

    // A preview after opening again starts afresh: a rearrangement is no longer "a different
    // modification" from the dropped resize.
    const QImage original = patternImage(8, 2, false);
    openImage(original, QStringLiteral("other.png"));
    mProject->beginLivePreview();
    mProject->rearrangeContentsIntoGrid(2, 2, 2, 2);
    mProject->endLivePreview(Project::CommitModification);
    QCOMPARE(mProject->undoStack()->count(), 1);
    QCOMPARE(mProject->undoStack()->undoText(), QStringLiteral("RearrangeImageContentsIntoGrid"));
    mProject->undoStack()->undo();
    QVERIFY(samePixels(*mProject->image(), original));
}

// Animation

void tst_ImageProject::usingAnimationAddsOneAnimation()
{
    openImage(patternImage(16, 4, true));
    QSignalSpy usingSpy(mProject.get(), &ImageProject::usingAnimationChanged);

    mProject->setUsingAnimation(true);
    QCOMPARE(usingSpy.count(), 1);
    QCOMPARE(mProject->animationSystem()->animationCount(), 1);
    const Animation *animation = mProject->animationSystem()->animationAt(0);
    // Sized to the image, and not undoable.
    QCOMPARE(animation->frameWidth() * animation->frameCount(), 16);
    QCOMPARE(animation->frameHeight(), 4);
    QCOMPARE(mProject->undoStack()->count(), 0);

    // Setting the flag to the value it has sends no signal and adds no animation.
    mProject->setUsingAnimation(true);
    QCOMPARE(usingSpy.count(), 1);
    mProject->setUsingAnimation(false);
    // Switching off keeps the animation, so switching on again finds one and adds no second. The
    // changes on, off and on make the three signals below.
    QCOMPARE(mProject->animationSystem()->animationCount(), 1);
    mProject->setUsingAnimation(true);
    QCOMPARE(usingSpy.count(), 3);
    QCOMPARE(mProject->animationSystem()->animationCount(), 1);
    QCOMPARE(mProject->property("usingAnimation").toBool(), true);

    // The project's operations go through the helper as undo steps.
    mProject->addAnimation();
    QCOMPARE(mProject->animationSystem()->animationCount(), 2);
    QCOMPARE(mProject->undoStack()->undoText(), QStringLiteral("AddAnimationCommand"));
    // The number of animations goes from two to three here, stays at three through the move and
    // returns to two when index 2, the last, is removed. With the add before, that makes four undo
    // steps.
    mProject->duplicateAnimation(0);
    mProject->moveCurrentAnimationDown();
    mProject->removeAnimation(2);
    QCOMPARE(mProject->undoStack()->count(), 4);
    QCOMPARE(mProject->animationSystem()->animationCount(), 2);
}

void tst_ImageProject::closeResetsAnimation()
{
    openImage(patternImage(8, 8, true));
    mProject->setUsingAnimation(true);
    mProject->addAnimation();
    // Closes with the flag still on and two animations present, so both have to be reset by
    // close() itself.
    mProject->close();
    QVERIFY(!mProject->isUsingAnimation());
    QCOMPARE(mProject->animationSystem()->animationCount(), 0);

    // Never having used animation again, switching it on adds the first animation again.
    openImage(patternImage(8, 8, true));
    mProject->setUsingAnimation(true);
    QCOMPARE(mProject->animationSystem()->animationCount(), 1);
    // The numbering of the names starts again too, rather than going on from the animations of the
    // closed project.
    QCOMPARE(mProject->animationSystem()->animationAt(0)->name(), QStringLiteral("Animation 1"));
}

void tst_ImageProject::projectManagerMakesImageProjects()
{
    // Saved directly instead of through openImage(), which would load the file into mProject; the
    // manager makes a project of its own.
    QVERIFY(patternImage(3, 2, true).save(path(QStringLiteral("opened.png"))));

    ProjectManager manager;
    manager.beginCreation(Project::ImageType);
    // Creation has three parts: begin makes a temporary project, the caller loads into it, and
    // complete makes it the current one.
    auto *project = qobject_cast<ImageProject *>(manager.temporaryProject());
    QVERIFY(project);
    project->load(QUrl::fromLocalFile(path(QStringLiteral("opened.png"))));
    QVERIFY(manager.completeCreation());
    // The same object moves into place and isn't copied, so the pointer taken above stays good.
    QCOMPARE(manager.project(), project);
    QCOMPARE(manager.project()->size(), QSize(3, 2));
    QCOMPARE(manager.project()->typeString(), QStringLiteral("ImageType"));

    // A file that is no image fails the creation and keeps the current project.
    QFile broken(path(QStringLiteral("broken.png")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("broken");
    // Flushes the bytes to disk, so that the load below sees the broken contents and not an empty
    // file.
    broken.close();
    QSignalSpy failedSpy(&manager, &ProjectManager::creationFailed);
    manager.beginCreation(Project::ImageType);
    manager.temporaryProject()->load(QUrl::fromLocalFile(broken.fileName()));
    QCOMPARE(failedSpy.count(), 1);
    // Once the load has failed there is nothing to complete, and the earlier project stays
    // current.
    QVERIFY(!manager.completeCreation());
    QCOMPARE(manager.project(), project);
}

void tst_ImageProject::reachableFromQml()
{
    // Declared first and so destroyed last, after the component and the object that depend on it.
    QQmlEngine engine;
    // mProject owns the project. This keeps the engine's garbage collector from deleting it as
    // well.
    QQmlEngine::setObjectOwnership(mProject.get(), QQmlEngine::CppOwnership);
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        import Vexlo
        QtObject {
            property Project project
            function run() {
                project.createNew(4, 4, true)
                project.beginLivePreview()
                project.resize(8, 6, false)
                project.endLivePreview(Project.CommitModification)
                project.crop(Qt.rect(0, 0, 8, 3))
                project.usingAnimation = true
                project.addAnimation()
                return [project.size.width, project.size.height, project.animationSystem.animationCount,
                        project.undoStack.undoText, project.usingAnimation]
            }
        }
    )",
            QUrl());
    // The cast makes the variant hold a Project pointer, the type that the QML property declares.
    std::unique_ptr<QObject> object(component.createWithInitialProperties({{QStringLiteral("project"), QVariant::fromValue(static_cast<Project *>(mProject.get()))}}));
    // The object is null when the QML text has an error, and the component's message then tells
    // where.
    QVERIFY2(object, qPrintable(component.errorString()));

    QVariant result;
    // A QML function without declared types returns its result to C++ as a QVariant.
    QVERIFY(QMetaObject::invokeMethod(object.get(), "run", Q_RETURN_ARG(QVariant, result)));
    // The image goes from 4x4 to 8x6 by the resize and to 8x3 by the crop. Of the two animations,
    // one comes from switching animation on and one from addAnimation().
    QCOMPARE(result.toList(), (QVariantList{8, 3, 2, QStringLiteral("AddAnimationCommand"), true}));
    // The resize, the crop and the added animation. Creating the project and setting the flag push
    // no step.
    QCOMPARE(mProject->undoStack()->count(), 3);
}

// An empty error means that the export must succeed.
void tst_ImageProject::exportGif_data()
{
    QTest::addColumn<bool>("usingAnimation");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("error");
    QTest::newRow("animation on") << true << QStringLiteral("walk.gif") << QString();
    QTest::newRow("animation off")
            << false
            << QStringLiteral("walk.gif") << QStringLiteral("Cannot export as GIF because the project isn't using animation");
    // Animation is on in this row, so the suffix is the only reason to refuse.
    QTest::newRow("wrong suffix") << true
                                  << QStringLiteral("walk.png") << QStringLiteral("Failed to export GIF: path must end with .gif");
}

void tst_ImageProject::exportGif()
{
    QFETCH(bool, usingAnimation);
    QFETCH(QString, fileName);
    QFETCH(QString, error);

    QImage sheet(8, 4, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::red);
    openImage(sheet);
    mProject->setUsingAnimation(usingAnimation);

    // Attached after the image is loaded and the flag is set, so it records only what the export
    // reports.
    QSignalSpy errorSpy(mProject.get(), &Project::errorOccurred);
    mProject->exportGif(QUrl::fromLocalFile(path(fileName)));
    // The export writes on a thread of its own.
    QTRY_VERIFY(!mProject->gifExportProgress()->isRunning());
    if (error.isEmpty()) {
        QVERIFY2(errorSpy.isEmpty(),
                errorSpy.isEmpty() ? "" : qPrintable(errorSpy.first().first().toString()));
        QFile gif(path(fileName));
        QVERIFY(gif.open(QIODevice::ReadOnly));
        // The six bytes that open a file of the 1989 version of GIF. They tell a real GIF from a
        // file that merely has its suffix.
        QCOMPARE(gif.read(6), QByteArray("GIF89a"));
    } else {
        QCOMPARE(errorSpy.count(), 1);
        QCOMPARE(errorSpy.first().first().toString(), error);
        // A refused export creates nothing, not even an empty file under the requested name.
        QVERIFY(!QFile::exists(path(fileName)));
    }
}

VEXLO_TEST_MAIN(tst_ImageProject)
#include "tst_imageproject.moc"
