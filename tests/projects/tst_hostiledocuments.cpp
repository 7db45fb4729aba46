/*
 * Builds small documents that claim or name far more than they hold, and checks that the project
 * refuses them early. A refused load must give exactly one errorOccurred with the full message and
 * leave the project unloaded. Counterparts within the limits must open without an error, so a
 * check that refuses too much fails here as well. Generated files share one temporary directory
 * for the whole run, and the data functions write many of them before the test proper opens them.
 * Expected messages take the memory budget and the layer limit from the code under test, so
 * changing either doesn't break the wording.
 */
#include "animation/animation.h"
#include "animation/animationsystem.h"
#include "imaging/base64png.h"
#include "imaging/imagememorybudget.h"
#include "imaging/swatch.h"
#include "projects/imageproject.h"
#include "projects/layeredimageproject.h"
#include "projects/tilesetproject.h"
#include "hostiledocuments.h"
#include "testfiles.h"
#include "testregistry.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <utility>

using namespace HostileDocuments;
using namespace Qt::StringLiterals;

namespace {

// The build has to define TEST_DATA_DIR as a string literal, because it is joined to the literal
// beside it at compile time. Whether the file exists isn't checked here.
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
    void nonRegularFilesAreRefused_data();
    void nonRegularFilesAreRefused();
    void tooManyLayersAreRefused_data();
    void tooManyLayersAreRefused();
    void layersUpToTheLimitOpen();
    void longStringsOpenWhole();
    void noteLabels_data();
    void noteLabels();

private:
    // Writes a small tile map document that names the image as its tileset, and returns its path.
    QString writeTileMap(const QString &tilesetPath);

    // Lives as long as the test object, so files written by a data function are still there when
    // its rows run; the directory is removed with its contents at the end.
    QTemporaryDir mDir;
};

QString tst_HostileDocuments::writeTileMap(const QString &tilesetPath)
{
    // The hash gives each tileset path a map file of its own. Rows for a pipe, a folder and a
    // device are all written before the first is opened, so with one fixed name they would all
    // open the last map.
    const QString path = mDir.filePath(u"map-%1.vtp"_s.arg(qHash(tilesetPath)));
    // A map of a single 8 x 8 tile, kept plain so that the tileset image is what the load stumbles
    // over.
    const QJsonObject map{{u"tilesWide"_s, 1}, {u"tilesHigh"_s, 1}, {u"tileWidth"_s, 8},
            {u"tileHeight"_s, 8}, {u"tilesetPath"_s, tilesetPath},
            {u"tileset"_s, QJsonObject{{u"tilesWide"_s, 1}, {u"tilesHigh"_s, 1}}},
            {u"tiles"_s, QJsonArray{0}}};
    TestFiles::write(path, QJsonDocument(QJsonObject{{u"project"_s, map}}).toJson());
    return path;
}

void tst_HostileDocuments::initTestCase()
{
    // Qt Test runs this slot first and skips the tests if it fails, so none of them tries to write
    // into a missing directory.
    QVERIFY(mDir.isValid());
}

void tst_HostileDocuments::memoryBudget()
{
    // Only the range of the budget, 256 MB to 2048 MB, is fixed here. Documents that must be
    // refused therefore have to need more than 2048 MB.
    const qint64 budget = ImageMemoryBudget::bytes();
    QVERIFY(budget >= qint64(256) * 1024 * 1024);
    QVERIFY(budget <= qint64(2048) * 1024 * 1024);
    // Four bytes for each pixel: 8192 * 8192 * 4 = 268435456 bytes, which is 256 MB.
    QCOMPARE(ImageMemoryBudget::bytesFor(QSize(8192, 8192)), qint64(256) * 1024 * 1024);
    // The product is far beyond 32 bits, so it has to be computed in 64 bits; a wrapped result
    // could slip under the budget.
    QCOMPARE(ImageMemoryBudget::bytesFor(QSize(100000, 100000)), qint64(40000000000));
    // An invalid size counts as nothing. QSize() is -1 by -1, and multiplying that out would give
    // a positive number of pixels.
    QCOMPARE(ImageMemoryBudget::bytesFor(QSize()), qint64(0));
    QCOMPARE(ImageMemoryBudget::bytesFor(QSize(-5, 10)), qint64(0));
    // A single byte is shown as 1 MB and not as 0, while an exact multiple stays as it is.
    QCOMPARE(ImageMemoryBudget::megabytes(1), u"1"_s);
    QCOMPARE(ImageMemoryBudget::megabytes(qint64(3) * 1024 * 1024), u"3"_s);
}

void tst_HostileDocuments::declaredSizes()
{
    // A PNG states its dimensions at the start, so the size can be told without decoding or
    // allocating any pixels.
    QCOMPARE(Base64Png::declaredSize(pngHeaderClaiming(60000, 60000).toBase64()),
            QSize(60000, 60000));
    const QByteArray base64 = smallPng().toBase64();
    QCOMPARE(Base64Png::declaredSize(base64), QSize(4, 4));
    QVERIFY(!Base64Png::declaredSize(QByteArray("not an image").toBase64()).isValid());
    QVERIFY(!Base64Png::declaredSize(QByteArray()).isValid());

    // A layer's size is read from the bytes that its decoder decodes.
    const QByteArray hidden = QByteArray(1100, ' ') + "*=\n" + base64;
    // The run in front holds spaces, a character outside the Base64 alphabet, a padding sign and a
    // line break. Both functions must skip the same characters: if the size were missed where the
    // decoder still finds the image, the layer would count as nothing and then be decoded in full.
    QCOMPARE(Base64Png::declaredSize(hidden), QSize(4, 4));
    QCOMPARE(Base64Png::decode(hidden).size(), QSize(4, 4));
    QCOMPARE(Base64Png::declaredSize(QByteArray(1100, ' ')
                     + pngHeaderClaiming(8000, 8000).toBase64()),
            QSize(8000, 8000));
    // Input made up entirely of skipped characters leaves no bytes to look at and must end as an
    // invalid size.
    QVERIFY(!Base64Png::declaredSize(QByteArray(5000, '*')).isValid());
    QVERIFY(!Base64Png::declaredSize(QByteArray("bm90IGFuIGltYWdl")).isValid());
}

// Reading guides once checked each against all the earlier ones, which took minutes for a
// document of a hundred thousand guides; this one must open well within the test's time limit.
void tst_HostileDocuments::tensOfThousandsOfGuidesOpen()
{
    constexpr int count = 200000;
    QJsonArray guides;
    for (int i = 0; i < count; ++i) {
        // Each position occurs twice, vertical for even i and horizontal for odd i, so all the
        // pairs differ: i = 0 and 1 both give position 0, and the last two give 99999.
        guides.append(QJsonObject{{u"position"_s, i / 2}, {u"orientation"_s, i % 2 ? 1 : 2}});
    }
    // Repeats anywhere in the list are dropped, the first of each kept in place.
    guides.append(QJsonObject{{u"position"_s, 0}, {u"orientation"_s, 2}});
    // This entry comes ahead of its twin at the end of the regular guides. As the first one is
    // kept, the twin is dropped and the vertical guide at 99999 becomes the last.
    guides.insert(1, QJsonObject{{u"position"_s, 99999}, {u"orientation"_s, 1}});

    const QString file = mDir.filePath(u"guides.vlp"_s);
    QVERIFY(TestFiles::write(file, layeredDocument({smallPng()}, {{u"guides"_s, guides}})));
    LayeredImageProject project;
    QSignalSpy errorSpy(&project, &Project::errorOccurred);
    project.load(QUrl::fromLocalFile(file));
    QCOMPARE(errorSpy.size(), 0);
    QVERIFY(project.hasLoaded());

    const QList<Guide> read = project.guides();
    // 200002 entries went in, and the two repeats are gone.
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

    // 12 * 8000 * 8000 * 4 = 3072000000 bytes, about 2929.7 MB, shown as 2930. The layers merely
    // claim this size, so the refusal has to come from their headers.
    QList<QByteArray> ordinary(12, pngHeaderClaiming(8000, 8000));
    QString file = mDir.filePath(u"ordinary.vlp"_s);
    TestFiles::write(file, layeredDocument(ordinary));
    QTest::newRow("twelve 8000 x 8000 layers") << file << u"2930"_s;

    // The decoder skips what is not Base64, and so must the budget: a header behind a long run of
    // such characters once counted as no layer at all.
    file = mDir.filePath(u"behind-spaces.vlp"_s);
    TestFiles::write(file, layeredDocument(ordinary, {}, QString(1100, u' ')));
    QTest::newRow("twelve 8000 x 8000 layers behind 1100 spaces") << file << u"2930"_s;
    file = mDir.filePath(u"behind-other-characters.vlp"_s);
    // Six characters repeated 200 times, with a padding sign, white space and a letter outside
    // ASCII among them. The sum must come out as if they weren't there.
    TestFiles::write(file, layeredDocument(ordinary, {}, u"*=\n\t\u00e9!"_s.repeated(200)));
    QTest::newRow("twelve 8000 x 8000 layers behind 1200 other characters")
            << file << u"2930"_s;

    file = mDir.filePath(u"huge.vlp"_s);
    // A single layer can break the budget by itself: 40000000000 bytes are about 38147 MB.
    TestFiles::write(file, layeredDocument({pngHeaderClaiming(100000, 100000)}));
    QTest::newRow("one 100000 x 100000 layer") << file << u"38147"_s;

    // The small layers come first: the sum is taken before any layer is decoded.
    file = mDir.filePath(u"last.vlp"_s);
    // The top layer needs 60000 * 60000 * 4 = 14400000000 bytes, about 13733 MB; the two small
    // ones add 64 bytes each, too little to show.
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
    // A refusal must not leave a half-filled project behind: no loaded signal and no layers.
    QCOMPARE(loadedSpy.size(), 0);
    QVERIFY(!project.hasLoaded());
    QCOMPARE(project.layerCount(), 0);
}

void tst_HostileDocuments::layersWithinTheMemoryBudgetOpen()
{
    const QString file = mDir.filePath(u"fine.vlp"_s);
    // Three layers of 4 x 4 pixels need 192 bytes, far below even the smallest budget.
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
    // An image reaches the editor either opened directly or named by a tile map. Each file gets a
    // row for both ways, because both have to apply the same limit.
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
    // The cast gives the conditional the common type Project, which the two unrelated classes
    // don't offer by themselves, and the reference binds to the chosen object without a copy.
    Project &project = asTileset ? static_cast<Project &>(tilesetProject) : imageProject;
    const QString opened = asTileset ? writeTileMap(file) : file;
    QSignalSpy errorSpy(&project, &Project::errorOccurred);
    project.load(QUrl::fromLocalFile(opened));
    QCOMPARE(errorSpy.size(), 1);
    // The message has to name the image even when a tile map was opened, so it is built from file
    // and not from opened.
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
    // The document itself must load without complaint, since the limit on frames belongs to the
    // export and not to reading.
    QCOMPARE(errorSpy.size(), 0);
    QVERIFY(project.isUsingAnimation());

    const QString gif = mDir.filePath(u"long.gif"_s);
    project.exportGif(QUrl::fromLocalFile(gif));
    // The export reports its state through the progress object, so the test waits until it no
    // longer runs before it looks at the outcome.
    QTRY_VERIFY(!project.gifExportProgress()->isRunning());
    QCOMPARE(errorSpy.size(), 1);
    // The side is 512 * 16 = 8192 pixels. 10000 such frames come to about 671089 million pixels,
    // far over the 4096 million allowed.
    QCOMPARE(errorSpy.first().first().toString(),
            u"Failed to export GIF: 10000 frames of 8192 x 8192 pixels are more than an export "
            "may write (4096 million pixels)"_s);
    // No file and no frame written: the size of the export has to be worked out before any output
    // starts.
    QVERIFY(!QFile::exists(gif));
    QCOMPARE(project.gifExportProgress()->framesWritten(), 0);
}

// Opening a named pipe waits for a writer and a device may never end: a path that a document
// names, or that is opened as a document, is read only when it names a regular file. Anything
// else is refused with the message of a file that cannot be opened, without waiting.
void tst_HostileDocuments::nonRegularFilesAreRefused_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("message");

    const QString pipe = mDir.filePath(u"pipe"_s);
    // Nothing ever writes to this pipe, so a loader that simply opened it would block. A lost
    // check then shows as a test that hangs, not as a wrong message.
    QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    // The folder carries an image suffix, so that its name alone gives no reason to turn it down.
    const QString folder = mDir.filePath(u"folder.png"_s);
    QVERIFY(QDir().mkdir(folder));
    // Reading /dev/zero never comes to an end, so a loader that reads a file whole would keep
    // taking memory.
    const QList<std::pair<const char *, QString>> paths{
            {"named pipe", pipe}, {"folder", folder}, {"device", u"/dev/zero"_s}};
    for (const auto &[kind, path] : paths) {
        // What is opened here is an ordinary map file; the odd path is only named inside it, and
        // that path is the one the message must show.
        QTest::addRow("%s as the tileset image", kind)
                << int(Project::TilesetType) << writeTileMap(path)
                << u"Failed to open project's tileset at %1"_s.arg(path);
        QTest::addRow("%s as the image", kind)
                << int(Project::ImageType) << path
                << u"Failed to open project's image at %1"_s.arg(path);
    }

    // The documents themselves can be pipes too. The suffixes match the two formats, and each
    // format has its own wording for a file that can't be opened.
    const QString layeredPipe = mDir.filePath(u"pipe.vlp"_s);
    QVERIFY(mkfifo(QFile::encodeName(layeredPipe).constData(), 0600) == 0);
    QTest::newRow("named pipe as the layered document")
            << int(Project::LayeredImageType) << layeredPipe
            << u"Failed to open layered image project's .vlp file:\n\n%1"_s.arg(layeredPipe);
    const QString tileMapPipe = mDir.filePath(u"pipe.vtp"_s);
    QVERIFY(mkfifo(QFile::encodeName(tileMapPipe).constData(), 0600) == 0);
    QTest::newRow("named pipe as the tile map document")
            << int(Project::TilesetType) << tileMapPipe
            << u"Failed to open tileset project's VTP file at %1"_s.arg(tileMapPipe);
}

void tst_HostileDocuments::nonRegularFilesAreRefused()
{
    QFETCH(int, type);
    QFETCH(QString, opened);
    QFETCH(QString, message);

    ImageProject imageProject;
    LayeredImageProject layeredProject;
    TilesetProject tilesetProject;
    // The row's type picks the class, not the suffix of the file. All three projects are
    // constructed because the reference needs an existing object to bind to.
    Project &project = type == Project::ImageType ? static_cast<Project &>(imageProject)
            : type == Project::LayeredImageType   ? static_cast<Project &>(layeredProject)
                                                  : tilesetProject;
    QSignalSpy errorSpy(&project, &Project::errorOccurred);
    project.load(QUrl::fromLocalFile(opened));
    QCOMPARE(errorSpy.size(), 1);
    QCOMPARE(errorSpy.first().first().toString(), message);
    QVERIFY(!project.hasLoaded());
}

void tst_HostileDocuments::tooManyLayersAreRefused_data()
{
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<QByteArray>("layer");

    const qsizetype limit = LayeredImageProject::maximumLayerCount;
    // One more than the limit is the smallest count to be refused; layersUpToTheLimitOpen covers
    // the limit itself.
    QTest::newRow("one layer of 1 x 1 too many") << limit + 1 << layerObject(smallPng(1));
    // Empty objects hold no image and so add nothing to the memory sum, which is why the number of
    // layers needs a limit of its own.
    QTest::newRow("one empty layer object too many") << limit + 1 << QByteArray("{}");
    QTest::newRow("a million empty layer objects") << qsizetype(1000000) << QByteArray("{}");
}

// Loading costs a constant per layer, and a document may hold no more layers than a layer panel
// can sensibly show: a document of more is refused before any layer is decoded.
void tst_HostileDocuments::tooManyLayersAreRefused()
{
    QFETCH(qsizetype, count);
    QFETCH(QByteArray, layer);

    // The rows share this name, and each overwrites the file of the one before.
    const QString file = mDir.filePath(u"many.vlp"_s);
    QVERIFY(TestFiles::write(file, repeatedLayerDocument(count, layer)));
    LayeredImageProject project;
    QSignalSpy errorSpy(&project, &Project::errorOccurred);
    QSignalSpy addedSpy(&project, &LayeredImageProject::preLayerAdded);
    project.load(QUrl::fromLocalFile(file));
    QCOMPARE(errorSpy.size(), 1);
    QCOMPARE(errorSpy.first().first().toString(),
            u"Layered image project file has %1 layers, more than the %2 that a project may "
            "have:\n\n%3"_s.arg(QString::number(count),
                    QString::number(LayeredImageProject::maximumLayerCount), file));
    // No layer was announced, so the count was checked before the first one was added.
    QCOMPARE(addedSpy.size(), 0);
    QVERIFY(!project.hasLoaded());
}

void tst_HostileDocuments::layersUpToTheLimitOpen()
{
    const int limit = LayeredImageProject::maximumLayerCount;
    const QString file = mDir.filePath(u"limit.vlp"_s);
    // Layers of 1 x 1 keep the memory need tiny, so the layer limit is the only one this document
    // comes near.
    QVERIFY(TestFiles::write(file, repeatedLayerDocument(limit, layerObject(smallPng(1)))));
    LayeredImageProject project;
    QSignalSpy errorSpy(&project, &Project::errorOccurred);
    QSignalSpy addedSpy(&project, &LayeredImageProject::preLayerAdded);
    project.load(QUrl::fromLocalFile(file));
    QCOMPARE(errorSpy.size(), 0);
    QCOMPARE(project.layerCount(), limit);
    // Each layer is added once, on top of the ones before it.
    QCOMPARE(addedSpy.size(), qsizetype(limit));
    // The topmost layer has the size of its image, so the last entry was decoded and not just
    // counted.
    QCOMPARE(project.layerAt(limit - 1)->size(), QSize(1, 1));

    // The editor adds no layer beyond the limit, so that every document it saves opens again.
    const QString refusal = u"Cannot add another layer: a project may have at most %1 layers"_s.arg(
            LayeredImageProject::maximumLayerCount);
    // Adding and duplicating are separate ways to gain a layer, and each has to check the limit.
    // One error from each call shows that neither gets round it.
    project.addNewLayer();
    project.duplicateCurrentLayer();
    QCOMPARE(errorSpy.size(), 2);
    QCOMPARE(errorSpy.at(0).first().toString(), refusal);
    QCOMPARE(errorSpy.at(1).first().toString(), refusal);
    QCOMPARE(project.layerCount(), limit);
    // A refused addition changes nothing, so the project must not be marked as needing a save.
    QVERIFY(!project.hasUnsavedChanges());
}

void tst_HostileDocuments::longStringsOpenWhole()
{
    QString text;
    // The phrase has ten characters, so the loop stops at exactly 1000000.
    while (text.size() < 1000000)
        text += u"pixel art "_s;
    const QJsonObject note{{u"positionX"_s, 1}, {u"positionY"_s, 2}, {u"text"_s, text}};
    const QJsonObject animation{{u"name"_s, text}, {u"fps"_s, 4}, {u"frameCount"_s, 1},
            {u"frameWidth"_s, 4}, {u"frameHeight"_s, 4}};
    const QJsonObject colour{{u"name"_s, text}, {u"colour"_s, u"#ffff0000"_s}};
    // The same text sits in the note, the animation name and the swatch colour, and the last
    // argument of layeredDocument makes it the layer name too. Each is read back below and
    // compared in full.
    const QJsonObject keys{{u"notes"_s, QJsonArray{note}}, {u"hasUsedAnimation"_s, true},
            {u"animationSystem"_s, QJsonObject{{u"animations"_s, QJsonArray{animation}}}},
            {u"swatch"_s, QJsonObject{{u"colours"_s, QJsonArray{colour}}}}};
    const QString file = mDir.filePath(u"strings.vlp"_s);
    QVERIFY(TestFiles::write(file, layeredDocument({smallPng()}, keys, {}, text)));

    LayeredImageProject project;
    QSignalSpy errorSpy(&project, &Project::errorOccurred);
    project.load(QUrl::fromLocalFile(file));
    QCOMPARE(errorSpy.size(), 0);
    QCOMPARE(project.layerAt(0)->name(), text);
    QCOMPARE(project.animationSystem()->animationAt(0)->name(), text);
    QCOMPARE(project.swatch()->colours().first().name(), text);
    QCOMPARE(project.notes().size(), 1);
    const Note loaded = project.notes().first();
    QCOMPARE(loaded.text(), text);
    // The label, measured when the note is read and drawn at every repaint, holds at most as many
    // characters as the note dialog takes, and an ellipsis.
    QCOMPARE(loaded.labelText(), text.first(Note::maximumLabelLength) + QChar(0x2026));
    // The size belongs to the shortened label; measuring the whole text would take a million
    // characters into account.
    QCOMPARE(loaded.size(), QFontMetrics(QFont()).tightBoundingRect(loaded.labelText()).size()
                    + QSize(8, 8));
}

void tst_HostileDocuments::noteLabels_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");

    const QString longest(Note::maximumLabelLength, u'n');
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("short") << u"Hi"_s << u"Hi"_s;
    // A text of exactly the maximum length is shown whole, without an ellipsis.
    QTest::newRow("as long as a label") << longest << longest;
    // One character more cuts the text to the maximum and adds the ellipsis, so a label can be one
    // character longer than maximumLabelLength.
    QTest::newRow("one character longer") << longest + u'n' << longest + QChar(0x2026);
    // A character outside the Basic Multilingual Plane is never cut in two.
    const QString pair = QString::fromUcs4(U"\U0001F3A8");
    // The character takes two UTF-16 units, here the last one inside the limit and the first one
    // past it. Cutting at the limit would leave half a pair, so the cut moves back by one and the
    // label keeps maximumLabelLength - 1 letters before the ellipsis.
    const QString straddling = QString(Note::maximumLabelLength - 1, u'n') + pair + u'n';
    QTest::newRow("surrogate pair at the cut")
            << straddling << QString(Note::maximumLabelLength - 1, u'n') + QChar(0x2026);
}

void tst_HostileDocuments::noteLabels()
{
    QFETCH(QString, text);
    QFETCH(QString, label);

    Note note(QPoint(), text);
    QCOMPARE(note.labelText(), label);
    QCOMPARE(note.size(), QFontMetrics(QFont()).tightBoundingRect(label).size() + QSize(8, 8));
    // The label must be built anew with each text; one kept from the constructor would still show
    // the old note.
    note.setText(u"Hi"_s);
    QCOMPARE(note.labelText(), u"Hi"_s);
}

VEXLO_TEST_MAIN(tst_HostileDocuments)

#include "tst_hostiledocuments.moc"
