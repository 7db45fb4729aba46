#include "layeredtestutils.h"
#include "projects/layeredimageproject.h"
#include "projects/tileset.h"
#include "projects/tilesetproject.h"
#include "testregistry.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageReader>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace LayeredTestUtils;

namespace {

constexpr int layerCount = 4;
constexpr int side = 256;

constexpr int tileSide = 16;
constexpr int tilesetTilesWide = 48;
constexpr int tilesetTilesHigh = 32;
constexpr int mapTilesWide = 40;
constexpr int mapTilesHigh = 30;

// A child: opens the document named by its argument as a project of that kind and saves it again
// and again, each time after edit(project, n) for the save's number n, announcing each save on its
// standard output, until it is killed.
template<typename Kind>
int saveUntilKilled(int argc, char **argv, void (*edit)(Kind &project, quint32 n))
{
    QGuiApplication application(argc, argv);
    if (argc < 2)
        return 2;
    Kind project;
    project.load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    if (!project.hasLoaded())
        return 3;
    for (quint32 n = 0;; ++n) {
        edit(project, n);
        std::printf("saving %u\n", n);
        std::fflush(stdout);
        if (!project.save())
            return 4;
    }
}

// A layered image with auto-export: one pixel of a layer changes.
int saveLayeredUntilKilled(int argc, char **argv)
{
    return saveUntilKilled<LayeredImageProject>(
            argc, argv, [](LayeredImageProject &project, quint32 n) {
                QImage image = *project.layerAt(int(n % layerCount))->image();
                image.setPixel(int(n % side), 0, n | 0xff000000u);
                project.setLayerImage(int(n % layerCount), image);
            });
}

// A tile map: a pixel of the tileset image and a cell of the map change.
int saveTilesetUntilKilled(int argc, char **argv)
{
    return saveUntilKilled<TilesetProject>(argc, argv, [](TilesetProject &project, quint32 n) {
        project.tileset()->setPixelColor(
                int(n % (tileSide * tilesetTilesWide)), 0, QColor::fromRgb(n | 0xff000000u));
        project.setTileAtPixelPos(QPoint(int(n % mapTilesWide), 0), int(n % 7));
    });
}

} // namespace

VEXLO_TEST_CUSTOM_MAIN(interruptedsavechild, saveLayeredUntilKilled)
VEXLO_TEST_CUSTOM_MAIN(interruptedtilesetsavechild, saveTilesetUntilKilled)

namespace {

// What a killed child may have left half-written: empty when the document and the images it goes
// with read back whole.
QString brokenLayeredDocument(const QString &document, const QString &exported)
{
    LayeredImageProject reopened;
    reopened.load(QUrl::fromLocalFile(document));
    if (!reopened.hasLoaded())
        return QStringLiteral("the document does not load");
    if (reopened.layerCount() != layerCount)
        return QStringLiteral("%1 layers").arg(reopened.layerCount());
    for (int i = 0; i < layerCount; ++i) {
        if (reopened.layerAt(i)->size() != QSize(side, side))
            return QStringLiteral("layer %1 is cut short").arg(i);
    }
    QImageReader reader(exported);
    if (reader.read().size() != QSize(side, side))
        return QStringLiteral("the exported image: ") + reader.errorString();
    return QString();
}

QString brokenTilesetDocument(const QString &document, const QString &tilesetImage)
{
    TilesetProject reopened;
    reopened.load(QUrl::fromLocalFile(document));
    if (!reopened.hasLoaded())
        return QStringLiteral("the document does not load");
    if (reopened.tiles().size() != mapTilesWide * mapTilesHigh)
        return QStringLiteral("%1 cells").arg(reopened.tiles().size());
    if (reopened.tilesetUrl() != QUrl::fromLocalFile(tilesetImage))
        return QStringLiteral("the document names ") + reopened.tilesetUrl().toString();
    const QSize wholeImage(tileSide * tilesetTilesWide, tileSide * tilesetTilesHigh);
    if (reopened.tileset()->image()->size() != wholeImage)
        return QStringLiteral("the tileset image is cut short");
    QImageReader reader(tilesetImage);
    if (reader.read().size() != wholeImage)
        return QStringLiteral("the tileset image: ") + reader.errorString();
    return QString();
}

} // namespace

// A child process saving a large document is killed at random points while it saves; the document
// and the images it goes with (a layered image's auto-exported image, a map's tileset image) must
// always read back whole.
class tst_InterruptedSave : public QObject
{
    Q_OBJECT

private slots:
    void killedSaveLeavesWholeFiles_data();
    void killedSaveLeavesWholeFiles();
};

void tst_InterruptedSave::killedSaveLeavesWholeFiles_data()
{
    QTest::addColumn<bool>("tileset");
    QTest::newRow("layered image with auto-export") << false;
    QTest::newRow("tile map with its tileset image") << true;
}

void tst_InterruptedSave::killedSaveLeavesWholeFiles()
{
    QFETCH(bool, tileset);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString file;
    QString image;
    if (tileset) {
        file = dir.filePath(QStringLiteral("map.vtp"));
        image = dir.filePath(QStringLiteral("tiles.png"));
        const int width = tileSide * tilesetTilesWide;
        QImage tiles = noiseImage(width, 7).copy(0, 0, width, tileSide * tilesetTilesHigh);
        QVERIFY(tiles.save(image));
        TilesetProject project;
        project.createNew(QUrl::fromLocalFile(image), tileSide, tileSide, tilesetTilesWide,
                tilesetTilesHigh, mapTilesWide, mapTilesHigh, false);
        QVERIFY(project.hasLoaded());
        QVERIFY(project.saveAs(QUrl::fromLocalFile(file)));
    } else {
        file = dir.filePath(QStringLiteral("large.vlp"));
        image = dir.filePath(QStringLiteral("large.png"));
        LayeredImageProject project;
        project.createNew(side, side, false);
        for (int i = 1; i < layerCount; ++i)
            project.addNewLayer();
        for (int i = 0; i < layerCount; ++i)
            project.setLayerImage(i, noiseImage(side, quint32(i + 1)));
        project.setAutoExportEnabled(true);
        QVERIFY(project.saveAs(QUrl::fromLocalFile(file)));
    }

    // A fixed seed, so that a failure can be replayed; the delays spread over a few saves.
    QRandomGenerator random(20261217);
    for (int round = 0; round < 6; ++round) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                {tileset ? QStringLiteral("interruptedtilesetsavechild")
                         : QStringLiteral("interruptedsavechild"), file});
        QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
        // Waits for the first save to start, then lets it run for a while.
        while (!child.canReadLine())
            QVERIFY2(child.waitForReadyRead(120000), "the child never started saving");
        const int delay = int(random.bounded(800));
        QTest::qWait(delay);
        const QByteArray announced = child.readAll().trimmed();
        child.kill();
        QVERIFY(child.waitForFinished());
        QVERIFY2(child.exitStatus() == QProcess::CrashExit,
                qPrintable(QStringLiteral("round %1: the child stopped by itself").arg(round)));

        const QString broken = tileset ? brokenTilesetDocument(file, image)
                                       : brokenLayeredDocument(file, image);
        QVERIFY2(broken.isEmpty(),
                qPrintable(QStringLiteral("round %1, killed %2 ms after the first save began, "
                                          "last announced: %3: %4")
                                .arg(round)
                                .arg(delay)
                                .arg(QString::fromLatin1(announced.split('\n').last()), broken)));
    }
}

VEXLO_TEST_MAIN(tst_InterruptedSave)

#include "tst_interruptedsave.moc"
