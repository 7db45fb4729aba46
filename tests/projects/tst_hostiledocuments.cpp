#include "animation/animationsystem.h"
#include "imaging/imagememorybudget.h"
#include "projects/imageproject.h"
#include "projects/layeredimageproject.h"
#include "projects/tilesetproject.h"
#include "hostiledocuments.h"
#include "testfiles.h"
#include "testregistry.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace HostileDocuments;
using namespace Qt::StringLiterals;

namespace {

QString fixture(const QString &name)
{
    return QStringLiteral(TEST_DATA_DIR "/hostile/") + name;
}

} // namespace

// Small files that declare more than the editor can hold or do: each is refused with a message
// before anything of the declared size is allocated or written.
class tst_HostileDocuments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void memoryBudget();
    void declaredSizes();
    void tensOfThousandsOfGuidesOpen();
    void layersOverTheMemoryBudgetAreRefused_data();
    void layersOverTheMemoryBudgetAreRefused();
    void layersWithinTheMemoryBudgetOpen();
    void hugeImagesAreRefused_data();
    void hugeImagesAreRefused();
    void unboundedGifExportIsRefused();

private:
    QTemporaryDir mDir;
};

void tst_HostileDocuments::initTestCase()
{
    QVERIFY(mDir.isValid());
}

void tst_HostileDocuments::memoryBudget()
{
    const qint64 budget = ImageMemoryBudget::bytes();
    QVERIFY(budget >= qint64(256) * 1024 * 1024);
    QVERIFY(budget <= qint64(2048) * 1024 * 1024);
    QCOMPARE(ImageMemoryBudget::bytesFor(QSize(8192, 8192)), qint64(256) * 1024 * 1024);
    QCOMPARE(ImageMemoryBudget::bytesFor(QSize(100000, 100000)), qint64(40000000000));
    QCOMPARE(ImageMemoryBudget::bytesFor(QSize()), qint64(0));
    QCOMPARE(ImageMemoryBudget::bytesFor(QSize(-5, 10)), qint64(0));
    QCOMPARE(ImageMemoryBudget::megabytes(1), u"1"_s);
    QCOMPARE(ImageMemoryBudget::megabytes(qint64(3) * 1024 * 1024), u"3"_s);
}

void tst_HostileDocuments::declaredSizes()
{
    QCOMPARE(ImageMemoryBudget::declaredSize(pngHeaderClaiming(60000, 60000)), QSize(60000, 60000));
    QCOMPARE(ImageMemoryBudget::declaredSize(smallPng()), QSize(4, 4));
    QVERIFY(!ImageMemoryBudget::declaredSize(QByteArray("not an image")).isValid());
    QVERIFY(!ImageMemoryBudget::declaredSize(QByteArray()).isValid());
}

// Reading guides once checked each against all the earlier ones, which took minutes for a
// document of a hundred thousand guides; this one must open well within the test's time limit.
void tst_HostileDocuments::tensOfThousandsOfGuidesOpen()
{
    constexpr int count = 200000;
    QJsonArray guides;
    for (int i = 0; i < count; ++i) {
        guides.append(QJsonObject{{u"position"_s, i / 2}, {u"orientation"_s, i % 2 ? 1 : 2}});
    }
    // Repeats anywhere in the list are dropped, the first of each kept in place.
    guides.append(QJsonObject{{u"position"_s, 0}, {u"orientation"_s, 2}});
    guides.insert(1, QJsonObject{{u"position"_s, 99999}, {u"orientation"_s, 1}});

    const QString file = mDir.filePath(u"guides.vlp"_s);
    QVERIFY(TestFiles::write(file, layeredDocument({smallPng()}, {{u"guides"_s, guides}})));
    LayeredImageProject project;
    QSignalSpy errorSpy(&project, &Project::errorOccurred);
    project.load(QUrl::fromLocalFile(file));
    QCOMPARE(errorSpy.size(), 0);
    QVERIFY(project.hasLoaded());

    const QList<Guide> read = project.guides();
    QCOMPARE(read.size(), count);
    QCOMPARE(read.at(0), Guide(0, Qt::Vertical));
    QCOMPARE(read.at(1), Guide(99999, Qt::Horizontal));
    QCOMPARE(read.at(2), Guide(0, Qt::Horizontal));
    QCOMPARE(read.at(3), Guide(1, Qt::Vertical));
    // The last guide of the list repeats the one inserted second.
    QCOMPARE(read.last(), Guide(count / 2 - 1, Qt::Vertical));
}

void tst_HostileDocuments::layersOverTheMemoryBudgetAreRefused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("megabytes");

    // 130 KB on disk; each 1-bit layer becomes 256 MB in the editor's format.
    QTest::newRow("twelve 1-bit 8192 x 8192 layers")
            << fixture(u"twelve-1bit-8192-layers.vlp"_s) << u"3072"_s;

    QList<QByteArray> ordinary(12, pngHeaderClaiming(8000, 8000));
    QString file = mDir.filePath(u"ordinary.vlp"_s);
    TestFiles::write(file, layeredDocument(ordinary));
    QTest::newRow("twelve 8000 x 8000 layers") << file << u"2930"_s;

    file = mDir.filePath(u"huge.vlp"_s);
    TestFiles::write(file, layeredDocument({pngHeaderClaiming(100000, 100000)}));
    QTest::newRow("one 100000 x 100000 layer") << file << u"38147"_s;

    // The small layers come first: the sum is taken before any layer is decoded.
    file = mDir.filePath(u"last.vlp"_s);
    TestFiles::write(
            file, layeredDocument({smallPng(), smallPng(), pngHeaderClaiming(60000, 60000)}));
    QTest::newRow("huge top layer") << file << u"13733"_s;
}

void tst_HostileDocuments::layersOverTheMemoryBudgetAreRefused()
{
    QFETCH(QString, file);
    QFETCH(QString, megabytes);

    LayeredImageProject project;
    QSignalSpy errorSpy(&project, &Project::errorOccurred);
    QSignalSpy loadedSpy(&project, &Project::projectLoaded);
    project.load(QUrl::fromLocalFile(file));
    QCOMPARE(errorSpy.size(), 1);
    QCOMPARE(errorSpy.first().first().toString(),
            u"The layers of the layered image project need %1 MB of memory, more than the %2 MB "
            "that a document may use:\n\n%3"_s.arg(
                    megabytes, ImageMemoryBudget::megabytes(ImageMemoryBudget::bytes()), file));
    QCOMPARE(loadedSpy.size(), 0);
    QVERIFY(!project.hasLoaded());
    QCOMPARE(project.layerCount(), 0);
}

void tst_HostileDocuments::layersWithinTheMemoryBudgetOpen()
{
    const QString file = mDir.filePath(u"fine.vlp"_s);
    QVERIFY(TestFiles::write(file, layeredDocument({smallPng(), smallPng(), smallPng()})));
    LayeredImageProject project;
    QSignalSpy errorSpy(&project, &Project::errorOccurred);
    project.load(QUrl::fromLocalFile(file));
    QCOMPARE(errorSpy.size(), 0);
    QCOMPARE(project.layerCount(), 3);
}

void tst_HostileDocuments::hugeImagesAreRefused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("megabytes");
    QTest::addColumn<bool>("asTileset");

    const QString file = mDir.filePath(u"huge.png"_s);
    TestFiles::write(file, pngHeaderClaiming(100000, 100000));
    for (const bool asTileset : {false, true}) {
        const char *use = asTileset ? ", as a tile map's tileset image" : "";
        QTest::addRow("PNG fixture%s", use) << fixture(u"claims-60000x60000.png"_s)
                                            << u"60000 x 60000"_s << u"13733"_s << asTileset;
        QTest::addRow("100000 x 100000%s", use)
                << file << u"100000 x 100000"_s << u"38147"_s << asTileset;
    }
}

void tst_HostileDocuments::hugeImagesAreRefused()
{
    QFETCH(QString, file);
    QFETCH(QString, size);
    QFETCH(QString, megabytes);
    QFETCH(bool, asTileset);

    ImageProject imageProject;
    TilesetProject tilesetProject;
    Project &project = asTileset ? static_cast<Project &>(tilesetProject) : imageProject;
    QString opened = file;
    if (asTileset) {
        // A small map that names the image as its tileset.
        opened = mDir.filePath(u"map.vtp"_s);
        const QJsonObject map{{u"tilesWide"_s, 1}, {u"tilesHigh"_s, 1}, {u"tileWidth"_s, 8},
                {u"tileHeight"_s, 8}, {u"tilesetPath"_s, file},
                {u"tileset"_s, QJsonObject{{u"tilesWide"_s, 1}, {u"tilesHigh"_s, 1}}},
                {u"tiles"_s, QJsonArray{0}}};
        QVERIFY(TestFiles::write(opened, QJsonDocument(QJsonObject{{u"project"_s, map}}).toJson()));
    }
    QSignalSpy errorSpy(&project, &Project::errorOccurred);
    project.load(QUrl::fromLocalFile(opened));
    QCOMPARE(errorSpy.size(), 1);
    QCOMPARE(errorSpy.first().first().toString(),
            u"The %1image at %2 is %3 pixels: it needs %4 MB of memory, more than the %5 MB that "
            "a document may use"_s.arg(asTileset ? u"tileset "_s : QString(), file, size, megabytes,
                    ImageMemoryBudget::megabytes(ImageMemoryBudget::bytes())));
    QVERIFY(!project.hasLoaded());
}

// A 433-byte document whose animation asks for 10,000 frames of 512 x 512 at scale 16 once made
// the export write dithered 8192 x 8192 frames for hours.
void tst_HostileDocuments::unboundedGifExportIsRefused()
{
    LayeredImageProject project;
    QSignalSpy errorSpy(&project, &Project::errorOccurred);
    project.load(QUrl::fromLocalFile(fixture(u"ten-thousand-frames-at-scale-16.vlp"_s)));
    QCOMPARE(errorSpy.size(), 0);
    QVERIFY(project.isUsingAnimation());

    const QString gif = mDir.filePath(u"long.gif"_s);
    project.exportGif(QUrl::fromLocalFile(gif));
    QTRY_VERIFY(!project.gifExportProgress()->isRunning());
    QCOMPARE(errorSpy.size(), 1);
    QCOMPARE(errorSpy.first().first().toString(),
            u"Failed to export GIF: 10000 frames of 8192 x 8192 pixels are more than an export "
            "may write (4096 million pixels)"_s);
    QVERIFY(!QFile::exists(gif));
    QCOMPARE(project.gifExportProgress()->framesWritten(), 0);
}

VEXLO_TEST_MAIN(tst_HostileDocuments)

#include "tst_hostiledocuments.moc"
