#include "animation/animationsystem.h"
#include "layeredtestutils.h"
#include "projects/imageproject.h"
#include "projects/layeredimageproject.h"
#include "projects/tileset.h"
#include "projects/tilesetproject.h"
#include "testfiles.h"
#include "testregistry.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

using namespace LayeredTestUtils;

namespace {

// The effective capabilities of the calling thread that let root write where the permissions
// forbid it, taken away while it lives: the tests run as root in the build root, and a read-only
// folder must refuse the save there too.
class WithoutPermissionOverride
{
public:
    WithoutPermissionOverride()
    {
        mHeader.version = _LINUX_CAPABILITY_VERSION_3;
        if (syscall(SYS_capget, &mHeader, mSaved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {mSaved[0], mSaved[1]};
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            reduced[capability / 32].effective &= ~(1u << (capability % 32));
        mReduced = syscall(SYS_capset, &mHeader, reduced) == 0;
    }
    ~WithoutPermissionOverride()
    {
        if (mReduced)
            syscall(SYS_capset, &mHeader, mSaved);
    }

private:
    __user_cap_header_struct mHeader{};
    __user_cap_data_struct mSaved[2]{};
    bool mReduced = false;
};

// A file size limit for this process: writes beyond it fail as on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes)
    {
        getrlimit(RLIMIT_FSIZE, &mOld);
        mOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = mOld;
        limit.rlim_cur = rlim_t(bytes);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &mOld);
        std::signal(SIGXFSZ, mOldHandler);
    }

private:
    rlimit mOld{};
    void (*mOldHandler)(int) = nullptr;
};

enum class Failure {
    DiskFull,
    ReadOnlyFolder,
    FolderInThePlace
};

// One kind of file that the editor writes: save() writes it (or its first version) into the
// folder and returns whether the project reported success; grow() makes the next version large.
struct SavedFile
{
    QString fileName;
    std::function<bool(const QString &folder, QString &message)> save;
    std::function<void()> grow;
    // Further files that the same save writes, which must stay as they were too.
    QStringList alsoWritten;
};

} // namespace

Q_DECLARE_METATYPE(Failure)

// Every kind of file that the editor writes, under each way a save fails: the previous file stays
// byte for byte, nothing of the new one is left, and the user gets a message.
class tst_FailedSaves : public QObject
{
    Q_OBJECT

private slots:
    void failedSaveKeepsThePreviousFile_data();
    void failedSaveKeepsThePreviousFile();
    void unwritableTilesetDocumentFailsBeforeAnyWrite_data();
    void unwritableTilesetDocumentFailsBeforeAnyWrite();
};

void tst_FailedSaves::failedSaveKeepsThePreviousFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("message");

    const QList<std::pair<QString, QString>> kinds = {
            {u"document"_s, u"Failed to "_s},
            {u"image"_s, u"Failed to save project's image to "_s},
            {u"swatch"_s, u"Failed to "_s},
            {u"gif"_s, u"Failed to export GIF: can't "_s},
            {u"auto-export"_s, u"Failed to save project's image to:\n\n"_s},
            {u"tileset document"_s, u"Failed to "_s},
            {u"tileset image"_s, u"Failed to save project: "_s},
    };
    for (const auto &[kind, message] : kinds) {
        QTest::addRow("%s, disk full", qPrintable(kind)) << kind << Failure::DiskFull << message;
        QTest::addRow("%s, read-only folder", qPrintable(kind))
                << kind << Failure::ReadOnlyFolder << message;
        QTest::addRow("%s, folder in the file's place", qPrintable(kind))
                << kind << Failure::FolderInThePlace << message;
    }
}

void tst_FailedSaves::failedSaveKeepsThePreviousFile()
{
    QFETCH(QString, kind);
    QFETCH(Failure, failure);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(u"work"_s);
    QVERIFY(QDir().mkpath(folder));

    // Noise of the project's size makes the next version of each file much larger than the first.
    LayeredImageProject layered;
    layered.createNew(96, 96, true);
    ImageProject image;
    image.createNew(96, 96, true);
    // A map over a tileset image that the user already has in the folder.
    const QString tilesetPath = folder + u"/tiles.png"_s;
    QImage tilesetImage(96, 96, QImage::Format_ARGB32);
    tilesetImage.fill(QColor(20, 120, 220, 200));
    QVERIFY(tilesetImage.save(tilesetPath));
    TilesetProject tileset;
    tileset.createNew(QUrl::fromLocalFile(tilesetPath), 16, 16, 6, 6, 4, 4, true);
    QVERIFY(tileset.hasLoaded());
    QStringList errors;
    for (Project *project : {static_cast<Project *>(&layered), static_cast<Project *>(&image),
                 static_cast<Project *>(&tileset)}) {
        connect(project, &Project::errorOccurred, this,
                [&errors](const QString &error) { errors.append(error); });
    }

    SavedFile file;
    if (kind == u"document"_s) {
        file = {u"art.vlp"_s,
                [&](const QString &in, QString &) {
                    return layered.saveAs(QUrl::fromLocalFile(in + u"/art.vlp"_s));
                },
                [&] {
                    layered.setLayerImage(0, noiseImage(96, 1));
                },
                {}};
    } else if (kind == u"image"_s) {
        file = {u"art.png"_s,
                [&](const QString &in, QString &) {
                    return image.saveAs(QUrl::fromLocalFile(in + u"/art.png"_s));
                },
                [&] {
                    *image.image() = noiseImage(96, 2);
                },
                {}};
    } else if (kind == u"swatch"_s) {
        file = {u"colours.json"_s,
                [&](const QString &in, QString &) {
                    const qsizetype before = errors.size();
                    layered.exportSwatch(QUrl::fromLocalFile(in + u"/colours.json"_s));
                    return errors.size() == before;
                },
                [&] {
                    for (int i = 0; i < 500; ++i)
                        layered.swatch()->addColour(u"colour %1"_s.arg(i), QColor::fromRgb(i));
                },
                {}};
    } else if (kind == u"gif"_s) {
        layered.setUsingAnimation(true);
        file = {u"animation.gif"_s,
                [&](const QString &in, QString &) {
                    const qsizetype before = errors.size();
                    layered.exportGif(QUrl::fromLocalFile(in + u"/animation.gif"_s));
                    // The export writes on a thread of its own.
                    return QTest::qWaitFor([&] {
                        return !layered.gifExportProgress()->isRunning();
                    }) && errors.size() == before;
                },
                [&] {
                    layered.setLayerImage(0, noiseImage(96, 3));
                },
                {}};
    } else if (kind == u"tileset document"_s) {
        file = {u"map.vtp"_s,
                [&](const QString &in, QString &) {
                    return tileset.saveAs(QUrl::fromLocalFile(in + u"/map.vtp"_s));
                },
                [&] {
                    // Many more cells: the document grows; the tileset image changes too, but
                    // stays small, so that only the document's write fails on a full disk.
                    tileset.changeSize(QSize(64, 64), QList<int>(64 * 64, 3));
                    tileset.tileset()->image()->fill(QColor(220, 20, 120, 200));
                },
                {u"tiles.png"_s}};
    } else if (kind == u"tileset image"_s) {
        file = {u"tiles.png"_s,
                [&](const QString &in, QString &) {
                    return tileset.saveAs(QUrl::fromLocalFile(in + u"/map.vtp"_s));
                },
                [&] {
                    *tileset.tileset()->image() = noiseImage(96, 6);
                },
                {u"map.vtp"_s}};
    } else {
        layered.setAutoExportEnabled(true);
        file = {u"art.png"_s,
                [&](const QString &in, QString &) {
                    return layered.saveAs(QUrl::fromLocalFile(in + u"/art.vlp"_s));
                },
                [&] {
                    layered.setLayerImage(0, noiseImage(96, 4));
                },
                {}};
    }

    const QString path = folder + u'/' + file.fileName;
    QString unused;
    if (failure == Failure::FolderInThePlace) {
        // The tileset image that the map was made over is the one file there already.
        QFile::remove(path);
        QVERIFY(QDir().mkpath(path));
        QVERIFY(QFile(path + u"/inside"_s).open(QIODevice::WriteOnly));
    } else {
        QVERIFY2(file.save(folder, unused), qPrintable(errors.join(u'\n')));
    }
    const QStringList entriesBefore = QDir(folder).entryList(
            QDir::AllEntries | QDir::NoDotAndDotDot);
    const QByteArray previous = TestFiles::contents(path);
    QList<QByteArray> previousOthers;
    for (const QString &other : std::as_const(file.alsoWritten))
        previousOthers.append(TestFiles::contents(folder + u'/' + other));
    file.grow();
    errors.clear();

    bool saved = false;
    switch (failure) {
    case Failure::DiskFull: {
        const FileSizeLimit limit(previous.size() + 64);
        saved = file.save(folder, unused);
        break;
    }
    case Failure::ReadOnlyFolder: {
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        {
            const WithoutPermissionOverride asUser;
            saved = file.save(folder, unused);
        }
        QVERIFY(QFile::setPermissions(
                folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        break;
    }
    case Failure::FolderInThePlace:
        saved = file.save(folder, unused);
        break;
    }

    QVERIFY(!saved);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().startsWith(message), qPrintable(errors.first()));
    QCOMPARE(TestFiles::contents(path), previous);
    for (qsizetype i = 0; i < file.alsoWritten.size(); ++i)
        QCOMPARE(TestFiles::contents(folder + u'/' + file.alsoWritten.at(i)), previousOthers.at(i));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entriesBefore);
    if (failure == Failure::FolderInThePlace)
        QVERIFY(QFileInfo(path + u"/inside"_s).isFile());
}

void tst_FailedSaves::unwritableTilesetDocumentFailsBeforeAnyWrite_data()
{
    QTest::addColumn<bool>("documentExists");
    QTest::addColumn<QString>("message");

    QTest::newRow("new document in a read-only folder")
            << false << u"Failed to create project's JSON file at %1"_s;
    QTest::newRow("read-only document") << true << u"Failed to open project's JSON file at %1"_s;
}

// A tileset document that cannot be written is refused before the tileset image is written: the
// folder keeps exactly what it had.
void tst_FailedSaves::unwritableTilesetDocumentFailsBeforeAnyWrite()
{
    QFETCH(bool, documentExists);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(u"work"_s);
    QVERIFY(QDir().mkpath(folder));
    const QString documentPath = folder + u"/map.vtp"_s;
    TilesetProject project;
    QStringList errors;
    connect(&project, &Project::errorOccurred, this,
            [&errors](const QString &error) { errors.append(error); });
    // A new map, whose image is still a temporary one; or a saved one whose image changed since.
    project.createNew(QUrl(), 16, 16, 4, 4, 5, 5, false);
    QVERIFY(project.hasLoaded());
    if (documentExists) {
        QVERIFY(project.saveAs(QUrl::fromLocalFile(documentPath)));
        project.tileset()->image()->fill(QColor(200, 30, 40));
        QVERIFY(QFile::setPermissions(documentPath, QFileDevice::ReadOwner));
    }
    const QStringList entriesBefore = QDir(folder).entryList(
            QDir::AllEntries | QDir::NoDotAndDotDot);
    QList<QByteArray> contentsBefore;
    for (const QString &entry : entriesBefore)
        contentsBefore.append(TestFiles::contents(folder + u'/' + entry));

    bool saved = false;
    {
        if (!documentExists) {
            QVERIFY(QFile::setPermissions(
                    folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        const WithoutPermissionOverride asUser;
        saved = project.saveAs(QUrl::fromLocalFile(documentPath));
    }
    QVERIFY(QFile::setPermissions(
            folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

    QVERIFY(!saved);
    QCOMPARE(errors, QStringList{message.arg(documentPath)});
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entriesBefore);
    for (qsizetype i = 0; i < entriesBefore.size(); ++i)
        QCOMPARE(TestFiles::contents(folder + u'/' + entriesBefore.at(i)), contentsBefore.at(i));
}

VEXLO_TEST_MAIN(tst_FailedSaves)

#include "tst_failedsaves.moc"
