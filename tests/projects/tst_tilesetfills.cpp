#include "projects/tile.h"
#include "projects/tileset.h"
#include "projects/tilesetfills.h"
#include "projects/tilesetproject.h"
#include "testregistry.h"

#include <QLoggingCategory>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The fills of the tile canvas: the pixel fill inside one tile, the tile fill over the grid's
// cells, each finding 4-connected positions in depth-first order from the start.
class tst_TilesetFills : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pixelFillCoversAUniformTileInDepthFirstOrder();
    void pixelFillStaysInsideTheTileAndItsColour();
    void pixelFillOfNothingToChange_data();
    void pixelFillOfNothingToChange();
    void tileFill_data();
    void tileFill();

private:
    QTemporaryDir mDir;
    TilesetProject *mProject = nullptr;
};

void tst_TilesetFills::init()
{
    // The fills log every position they look at.
    QLoggingCategory::setFilterRules(u"app.*=false"_s);
    // Two 16 x 16 tiles side by side: tile 1 white, tile 2 white with a red cross whose arms
    // touch only diagonally at its centre, and a red ring around (3, 12).
    QImage image(32, 16, QImage::Format_ARGB32);
    image.fill(Qt::white);
    for (int i = 0; i < 16; ++i)
        image.setPixelColor(16 + i, i, Qt::red);
    for (const QPoint &ring : {QPoint(2, 12), QPoint(4, 12), QPoint(3, 11), QPoint(3, 13)})
        image.setPixelColor(QPoint(16, 0) + ring, Qt::red);
    const QString path = mDir.filePath(u"tiles.png"_s);
    QVERIFY(image.save(path));
    mProject = new TilesetProject;
    mProject->createNew(QUrl::fromLocalFile(path), 16, 16, 2, 1, 4, 3, false);
    QVERIFY(mProject->hasLoaded());
}

void tst_TilesetFills::cleanup()
{
    delete mProject;
    mProject = nullptr;
}

void tst_TilesetFills::pixelFillCoversAUniformTileInDepthFirstOrder()
{
    QList<QPoint> positions;
    tilesetPixelFloodFill(
            mProject->tilesetTileAtId(1), QPoint(5, 5), Qt::white, Qt::blue, positions);
    QCOMPARE(positions.size(), 256);
    QCOMPARE(QSet<QPoint>(positions.cbegin(), positions.cend()).size(), 256);
    QCOMPARE(positions.mid(0, 7),
            QList<QPoint>({QPoint(5, 5), QPoint(5, 4), QPoint(5, 3), QPoint(5, 2), QPoint(5, 1),
                    QPoint(5, 0), QPoint(6, 0)}));
}

void tst_TilesetFills::pixelFillStaysInsideTheTileAndItsColour()
{
    // Below the diagonal of tile 2, which the neighbouring white tile 1 does not extend, and
    // without the pixel inside the ring, which touches the area only diagonally.
    QList<QPoint> positions;
    tilesetPixelFloodFill(
            mProject->tilesetTileAtId(2), QPoint(0, 15), Qt::white, Qt::blue, positions);
    QCOMPARE(positions.size(), (256 - 16) / 2 - 5);
    for (const QPoint &position : std::as_const(positions)) {
        QVERIFY(QRect(0, 0, 16, 16).contains(position));
        QVERIFY(position.y() > position.x());
    }
    QVERIFY(!positions.contains(QPoint(3, 12)));
}

void tst_TilesetFills::pixelFillOfNothingToChange_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QColor>("target");
    QTest::addColumn<QColor>("replacement");

    const QColor white(Qt::white);
    const QColor blue(Qt::blue);
    QTest::newRow("start of another colour") << QPoint(0, 0) << white << blue;
    QTest::newRow("target is the replacement") << QPoint(0, 1) << white << white;
    QTest::newRow("start outside the tile") << QPoint(16, 1) << white << blue;
}

void tst_TilesetFills::pixelFillOfNothingToChange()
{
    QFETCH(QPoint, start);
    QFETCH(QColor, target);
    QFETCH(QColor, replacement);

    QList<QPoint> positions;
    tilesetPixelFloodFill(mProject->tilesetTileAtId(2), start, target, replacement, positions);
    QVERIFY(positions.isEmpty());
}

void tst_TilesetFills::tileFill_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<int>("previousId");
    QTest::addColumn<int>("newId");
    QTest::addColumn<QList<QPoint>>("expected");

    // The grid: 1 1 -1 2 / 1 -1 1 2 / -1 1 -1 -1. The lone 1 at (2, 1) touches the others only
    // diagonally.
    QTest::newRow("tile emptied") << QPoint(0, 0) << 1 << -1
                                  << QList<QPoint>{QPoint(0, 0), QPoint(0, 1), QPoint(1, 0)};
    QTest::newRow("empty cells filled")
            << QPoint(2, 0) << -1 << 1 << QList<QPoint>{QPoint(2, 0)};
    QTest::newRow("connected empty cells")
            << QPoint(3, 2) << -1 << 2 << QList<QPoint>{QPoint(3, 2), QPoint(2, 2)};
    QTest::newRow("same id") << QPoint(3, 0) << 2 << 2 << QList<QPoint>();
    QTest::newRow("start outside") << QPoint(4, 0) << 2 << 1 << QList<QPoint>();
}

void tst_TilesetFills::tileFill()
{
    QFETCH(QPoint, start);
    QFETCH(int, previousId);
    QFETCH(int, newId);
    QFETCH(QList<QPoint>, expected);

    const QList<int> grid{1, 1, -1, 2, 1, -1, 1, 2, -1, 1, -1, -1};
    for (int i = 0; i < grid.size(); ++i)
        mProject->setTileAtPixelPos(QPoint(i % 4, i / 4), grid.at(i));
    QList<QPoint> positions;
    tilesetTileFloodFill(mProject, start, previousId, newId, positions);
    QCOMPARE(positions, expected);
    // Nothing is changed by finding the cells.
    QCOMPARE(mProject->tiles(), grid);
}

VEXLO_TEST_MAIN(tst_TilesetFills)
#include "tst_tilesetfills.moc"
