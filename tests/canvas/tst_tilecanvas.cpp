#include "canvas/tilecanvas.h"
#include "canvas/tilecanvaspaneitem.h"
#include "commands/applytilecanvaspixelfillcommand.h"
#include "commands/applytilepencommand.h"
#include "canvasharness.h"
#include "projects/tile.h"
#include "projects/tileset.h"
#include "projects/tilesetproject.h"
#include "testregistry.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QColor penColour(10, 200, 30);

// A tileset of two 4 x 4 tiles side by side: tile 1 grey with one semi-transparent pixel, tile 2
// the same grey, so that a fill that leaked out of its tile would show.
QImage tilesetImage()
{
    QImage image(8, 4, QImage::Format_ARGB32);
    image.fill(QColor(120, 120, 120));
    image.setPixelColor(3, 3, QColor(1, 2, 3, 4));
    image.setPixelColor(0, 0, QColor(200, 0, 0));
    return image;
}

} // namespace

// The tile canvas in pixel mode: the pixel tools paint into the tiles, wherever a cell shows them.
class tst_TileCanvas : public QObject
{
    Q_OBJECT

private slots:
    void cellsShowTheirTiles();
    void strokesAcrossRepeatedTiles_data();
    void strokesAcrossRepeatedTiles();
    void fillStaysInsideTheTile_data();
    void fillStaysInsideTheTile();
    void eyedropperReadsTheTile();
    void tileModeTools_data();
    void tileModeTools();
    void tilePickerChoosesThePenTile();
    void firstTileIsThePenTileOnceLoaded();
    void swatchNavigationMovesThePenTile_data();
    void swatchNavigationMovesThePenTile();
    void cursorTilePixelPosition();
    void newTilesetPlacesThePenTileAtTheFirstClick();
    void penTilePreviewFollowsTheCursor();
    void paneItemPaintsCellsPreviewAndGrid();
    void tilePenDragIsOneMergedStep();
    void gridVisibilityIsSavedWithTheDocument();
    void toolsOfTheImageCanvasesLeaveTheTilesetAlone_data();
    void toolsOfTheImageCanvasesLeaveTheTilesetAlone();
    void pixelFillRecordsOnlyTheFilledPixels();
};

// A window with a tile canvas over a project of 3 x 2 cells of 4 x 4 pixel tiles: the top row
// shows tiles 1, 1 and 2, the bottom row is empty but for tile 1 in its middle.
struct TileCanvasFixture
{
    TileCanvasFixture()
    {
        const QString imagePath = dir.filePath(QStringLiteral("tiles.png"));
        QVERIFY(tilesetImage().save(imagePath));
        project.createNew(QUrl::fromLocalFile(imagePath), 4, 4, 2, 1, 3, 2, false);
        QVERIFY(project.hasLoaded());
        project.setTileAtPixelPos(QPoint(0, 0), 1);
        project.setTileAtPixelPos(QPoint(1, 0), 1);
        project.setTileAtPixelPos(QPoint(2, 0), 2);
        project.setTileAtPixelPos(QPoint(1, 1), 1);
        harness.canvas->setProject(&project);
        harness.canvas->setMode(TileCanvas::PixelMode);
        harness.setView(8, QPoint(10, 10));
        harness.canvas->setPenForegroundColour(penColour);
    }

    QImage tileset() const { return project.tileset()->image()->copy(); }

    void stroke(const QList<QPoint> &pixels)
    {
        harness.move(harness.itemPointForPixel(pixels.first().x(), pixels.first().y()));
        harness.press(harness.itemPointForPixel(pixels.first().x(), pixels.first().y()));
        for (const QPoint &pixel : pixels.mid(1))
            harness.move(harness.itemPointForPixel(pixel.x(), pixel.y()));
        harness.release(harness.itemPointForPixel(pixels.last().x(), pixels.last().y()));
    }

    QTemporaryDir dir;
    TilesetProject project;
    CanvasHarness<TileCanvas> harness{QSize(200, 120)};
};

void tst_TileCanvas::cellsShowTheirTiles()
{
    TileCanvasFixture fixture;
    const QImage content = fixture.harness.canvas->contentImage();
    QCOMPARE(content.size(), QSize(12, 8));
    const QImage tiles = tilesetImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(content.copy(0, 0, 4, 4), tiles.copy(0, 0, 4, 4));
    QCOMPARE(content.copy(4, 0, 4, 4), tiles.copy(0, 0, 4, 4));
    QCOMPARE(content.copy(8, 0, 4, 4), tiles.copy(4, 0, 4, 4));
    QCOMPARE(content.copy(4, 4, 4, 4), tiles.copy(0, 0, 4, 4));
    QCOMPARE(content.pixelColor(0, 4).alpha(), 0);
}

void tst_TileCanvas::strokesAcrossRepeatedTiles_data()
{
    QTest::addColumn<ImageCanvas::Tool>("tool");
    QTest::addColumn<QString>("undoText");

    QTest::newRow("pen") << ImageCanvas::PenTool << u"PixelLineTool"_s;
    QTest::newRow("eraser") << ImageCanvas::EraserTool << u"PixelEraserTool"_s;
}

void tst_TileCanvas::strokesAcrossRepeatedTiles()
{
    QFETCH(ImageCanvas::Tool, tool);
    QFETCH(QString, undoText);

    TileCanvasFixture fixture;
    fixture.harness.canvas->setTool(tool);
    const QImage before = fixture.tileset();

    // From the last column of the first cell across the second cell, which shows the same tile,
    // and back: the tile's pixels are painted over several times by one stroke.
    fixture.stroke({QPoint(3, 3), QPoint(7, 3), QPoint(5, 3), QPoint(5, 2)});
    const QImage after = fixture.tileset();
    const QColor painted = tool == ImageCanvas::PenTool ? penColour : QColor(Qt::transparent);
    for (int x = 0; x < 4; ++x)
        QCOMPARE(after.pixelColor(x, 3), painted);
    QCOMPARE(after.pixelColor(1, 2), painted);
    // The other tile and the rest of the tile are untouched.
    QCOMPARE(after.copy(4, 0, 4, 4), before.copy(4, 0, 4, 4));
    QCOMPARE(after.copy(0, 0, 4, 2), before.copy(0, 0, 4, 2));
    // Every cell that shows the tile shows the stroke.
    const QImage content = fixture.harness.canvas->contentImage();
    QCOMPARE(content.pixelColor(4, 7), after.pixelColor(0, 3));

    QUndoStack *stack = fixture.project.undoStack();
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->undoText(), undoText);
    QVERIFY(fixture.project.hasUnsavedChanges());
    stack->undo();
    QCOMPARE(fixture.tileset(), before);
    stack->redo();
    QCOMPARE(fixture.tileset(), after);
}

void tst_TileCanvas::fillStaysInsideTheTile_data()
{
    QTest::addColumn<bool>("greedy");

    QTest::newRow("flood") << false;
    QTest::newRow("greedy") << true;
}

void tst_TileCanvas::fillStaysInsideTheTile()
{
    QFETCH(bool, greedy);

    TileCanvasFixture fixture;
    fixture.harness.canvas->setTool(ImageCanvas::FillTool);
    const QImage before = fixture.tileset();

    // A click in the second cell fills its tile, tile 1, and nothing of tile 2 beside it.
    const QPoint pos = fixture.harness.itemPointForPixel(6, 1);
    fixture.harness.move(pos);
    fixture.harness.press(pos, Qt::LeftButton, greedy ? Qt::ShiftModifier : Qt::NoModifier);
    fixture.harness.release(pos, Qt::LeftButton, greedy ? Qt::ShiftModifier : Qt::NoModifier);

    const QImage after = fixture.tileset();
    QCOMPARE(after.copy(4, 0, 4, 4), before.copy(4, 0, 4, 4));
    QCOMPARE(after.pixelColor(0, 0), before.pixelColor(0, 0));
    QCOMPARE(after.pixelColor(3, 3), before.pixelColor(3, 3));
    int filled = 0;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x)
            filled += after.pixelColor(x, y) == penColour ? 1 : 0;
    }
    QCOMPARE(filled, 14);

    QUndoStack *stack = fixture.project.undoStack();
    QCOMPARE(stack->count(), 1);
    stack->undo();
    QCOMPARE(fixture.tileset(), before);

    // An empty cell has no tile to fill.
    const QPoint empty = fixture.harness.itemPointForPixel(1, 5);
    fixture.harness.move(empty);
    fixture.harness.click(empty);
    QCOMPARE(stack->count(), 1);
    QCOMPARE(fixture.tileset(), before);
}

void tst_TileCanvas::eyedropperReadsTheTile()
{
    TileCanvasFixture fixture;
    fixture.harness.canvas->setTool(ImageCanvas::EyeDropperTool);
    const QPoint pos = fixture.harness.itemPointForPixel(4, 0);
    fixture.harness.move(pos);
    fixture.harness.click(pos);
    QCOMPARE(fixture.harness.canvas->penForegroundColour(), QColor(200, 0, 0));
}

void tst_TileCanvas::tileModeTools_data()
{
    QTest::addColumn<ImageCanvas::Tool>("tool");
    QTest::addColumn<QList<QPoint>>("path");
    QTest::addColumn<QString>("undoText");
    QTest::addColumn<QList<int>>("expected");

    // Cells before: 1 1 2 / -1 1 -1; the pen tile is tile 2.
    QTest::newRow("pen") << ImageCanvas::PenTool
                         << QList<QPoint>{QPoint(1, 1), QPoint(5, 1), QPoint(1, 1), QPoint(1, 5)}
                         << u"TilePenTool"_s << QList<int>{2, 2, 2, 2, 1, -1};
    QTest::newRow("eraser") << ImageCanvas::EraserTool
                            << QList<QPoint>{QPoint(5, 5), QPoint(5, 1), QPoint(9, 1)}
                            << u"PixelEraserTool"_s << QList<int>{1, -1, -1, -1, -1, -1};
    QTest::newRow("fill") << ImageCanvas::FillTool << QList<QPoint>{QPoint(1, 1)}
                          << u"TileFillTool"_s << QList<int>{2, 2, 2, -1, 2, -1};
    QTest::newRow("fill empty") << ImageCanvas::FillTool << QList<QPoint>{QPoint(1, 5)}
                                << u"TileFillTool"_s << QList<int>{1, 1, 2, 2, 1, -1};
}

void tst_TileCanvas::tileModeTools()
{
    QFETCH(ImageCanvas::Tool, tool);
    QFETCH(QList<QPoint>, path);
    QFETCH(QString, undoText);
    QFETCH(QList<int>, expected);

    TileCanvasFixture fixture;
    TileCanvas *canvas = fixture.harness.canvas;
    canvas->setMode(TileCanvas::TileMode);
    canvas->setTool(tool);
    canvas->setPenTile(fixture.project.tilesetTileAtId(2));
    const QList<int> before = fixture.project.tiles();
    const QImage tilesetBefore = fixture.tileset();

    fixture.stroke(path);
    QCOMPARE(fixture.project.tiles(), expected);
    QCOMPARE(fixture.tileset(), tilesetBefore);
    QCOMPARE(canvas->contentImage().copy(QRect(QPoint(0, 0), QSize(4, 4))).pixelColor(0, 0),
            expected.at(0) == 1 ? QColor(200, 0, 0) : QColor(120, 120, 120));

    QUndoStack *stack = fixture.project.undoStack();
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->undoText(), undoText);
    QVERIFY(fixture.project.hasUnsavedChanges());
    stack->undo();
    QCOMPARE(fixture.project.tiles(), before);
    stack->redo();
    QCOMPARE(fixture.project.tiles(), expected);
}

void tst_TileCanvas::tilePickerChoosesThePenTile()
{
    TileCanvasFixture fixture;
    TileCanvas *canvas = fixture.harness.canvas;
    canvas->setMode(TileCanvas::TileMode);
    canvas->setTool(ImageCanvas::EyeDropperTool);
    QSignalSpy penTileSpy(canvas, &TileCanvas::penTileChanged);
    fixture.stroke({QPoint(9, 2)});
    QCOMPARE(canvas->penTile(), fixture.project.tilesetTileAtId(2));
    QCOMPARE(penTileSpy.count(), 1);
    // An empty cell picks nothing.
    fixture.stroke({QPoint(1, 5)});
    QCOMPARE(canvas->penTile(), fixture.project.tilesetTileAtId(2));
    QCOMPARE(fixture.project.undoStack()->count(), 0);
}

void tst_TileCanvas::firstTileIsThePenTileOnceLoaded()
{
    TileCanvasFixture fixture;
    TileCanvas *canvas = fixture.harness.canvas;
    QCOMPARE(canvas->penTile(), fixture.project.tilesetTileAtId(1));

    QSignalSpy penTileSpy(canvas, &TileCanvas::penTileChanged);
    canvas->setProject(nullptr);
    QCOMPARE(canvas->penTile(), nullptr);
    QCOMPARE(penTileSpy.count(), 1);
    canvas->setProject(&fixture.project);
    QCOMPARE(canvas->penTile(), fixture.project.tilesetTileAtId(1));
}

void tst_TileCanvas::swatchNavigationMovesThePenTile_data()
{
    QTest::addColumn<int>("startId");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("expectedId");

    // The tileset has three columns and two rows of tiles: 1 2 3 / 4 5 6.
    QTest::newRow("right") << 1 << u"swatchRight"_s << 2;
    QTest::newRow("right at the last column") << 3 << u"swatchRight"_s << 3;
    QTest::newRow("left") << 5 << u"swatchLeft"_s << 4;
    QTest::newRow("left at the first column") << 4 << u"swatchLeft"_s << 4;
    QTest::newRow("down") << 2 << u"swatchDown"_s << 5;
    QTest::newRow("down at the last row") << 6 << u"swatchDown"_s << 6;
    QTest::newRow("up") << 6 << u"swatchUp"_s << 3;
    QTest::newRow("up at the first row") << 1 << u"swatchUp"_s << 1;
    // Without a pen tile any direction takes the first tile.
    QTest::newRow("no pen tile") << -1 << u"swatchDown"_s << 1;
}

void tst_TileCanvas::swatchNavigationMovesThePenTile()
{
    QFETCH(int, startId);
    QFETCH(QString, slot);
    QFETCH(int, expectedId);

    TilesetProject project;
    project.createNew(QUrl(), 4, 4, 3, 2, 2, 2, false);
    QVERIFY(project.hasLoaded());
    CanvasHarness<TileCanvas> harness;
    TileCanvas *canvas = harness.canvas;
    canvas->setProject(&project);
    canvas->setPenTile(project.tilesetTileAtId(startId));
    const bool moves = startId != expectedId;
    QSignalSpy penTileSpy(canvas, &TileCanvas::penTileChanged);

    QVERIFY(QMetaObject::invokeMethod(canvas, qPrintable(slot)));
    QVERIFY(canvas->penTile());
    QCOMPARE(canvas->penTile()->id(), expectedId);
    QCOMPARE(penTileSpy.count(), moves ? 1 : 0);
    // Choosing a tile is no edit of the project.
    QCOMPARE(project.undoStack()->count(), 0);
}

// The status bar shows where in its tile the cursor is; -1 off the grid and once the cursor left.
void tst_TileCanvas::cursorTilePixelPosition()
{
    TileCanvasFixture fixture;
    TileCanvas *canvas = fixture.harness.canvas;
    canvas->setWidth(180);
    QSignalSpy xSpy(canvas, &TileCanvas::cursorTilePixelXChanged);

    fixture.harness.move(fixture.harness.itemPointForPixel(9, 6));
    QTRY_VERIFY(canvas->containsMouse());
    QCOMPARE(canvas->cursorSceneX(), 9);
    QCOMPARE(canvas->cursorTilePixelX(), 1);
    QCOMPARE(canvas->cursorTilePixelY(), 2);
    QVERIFY(xSpy.count() > 0);

    // An empty cell still has its pixels.
    fixture.harness.move(fixture.harness.itemPointForPixel(3, 7));
    QCOMPARE(canvas->cursorTilePixelX(), 3);
    QCOMPARE(canvas->cursorTilePixelY(), 3);

    // Beside the grid of 12 x 8 pixels.
    fixture.harness.move(fixture.harness.itemPointForPixel(12, 2));
    QCOMPARE(canvas->cursorTilePixelX(), -1);
    QCOMPARE(canvas->cursorTilePixelY(), -1);

    fixture.harness.move(fixture.harness.itemPointForPixel(5, 1));
    QCOMPARE(canvas->cursorTilePixelX(), 1);
    QCOMPARE(canvas->cursorTilePixelY(), 1);
    // Out of the canvas, which leaves a strip of the window free on its right.
    fixture.harness.move(QPoint(195, 50));
    QTRY_VERIFY(!canvas->containsMouse());
    QCOMPARE(canvas->cursorTilePixelX(), -1);
    QCOMPARE(canvas->cursorTilePixelY(), -1);
}

// A new tileset starts in tile mode with its first tile in the pen: the first click on an empty
// cell places it, a second click on the cell records nothing.
void tst_TileCanvas::newTilesetPlacesThePenTileAtTheFirstClick()
{
    QTemporaryDir dir;
    const QString imagePath = dir.filePath(u"tiles.png"_s);
    QVERIFY(tilesetImage().save(imagePath));
    TilesetProject project;
    project.createNew(QUrl::fromLocalFile(imagePath), 4, 4, 2, 1, 3, 2, false);
    CanvasHarness<TileCanvas> harness{QSize(200, 120)};
    TileCanvas *canvas = harness.canvas;
    canvas->setProject(&project);
    harness.setView(8, QPoint(10, 10));
    QCOMPARE(canvas->mode(), TileCanvas::TileMode);
    QCOMPARE(canvas->tool(), ImageCanvas::PenTool);
    QCOMPARE(canvas->penTile(), project.tilesetTileAtId(1));

    const QPoint cell = harness.itemPointForPixel(5, 6);
    harness.move(cell);
    QTRY_VERIFY(canvas->isTilePenPreviewVisible());
    QCOMPARE(project.tileIdAtTilePos(QPoint(1, 1)), -1);
    harness.click(cell);
    QCOMPARE(project.tileIdAtTilePos(QPoint(1, 1)), 1);
    QCOMPARE(project.undoStack()->count(), 1);
    QCOMPARE(project.undoStack()->undoText(), u"TilePenTool"_s);
    harness.click(cell);
    QCOMPARE(project.undoStack()->count(), 1);
}

// The pen tile shows in the cell under the cursor while the pen is the tool in tile mode and the
// cursor is over the grid, and nowhere else; the project's cells stay as they are.
void tst_TileCanvas::penTilePreviewFollowsTheCursor()
{
    TileCanvasFixture fixture;
    TileCanvas *canvas = fixture.harness.canvas;
    canvas->setMode(TileCanvas::TileMode);
    const QList<int> cells = fixture.project.tiles();

    fixture.harness.move(fixture.harness.itemPointForPixel(1, 5));
    QTRY_VERIFY(canvas->isTilePenPreviewVisible());
    canvas->setMode(TileCanvas::PixelMode);
    QVERIFY(!canvas->isTilePenPreviewVisible());
    canvas->setMode(TileCanvas::TileMode);
    QVERIFY(canvas->isTilePenPreviewVisible());
    canvas->setTool(ImageCanvas::EraserTool);
    QVERIFY(!canvas->isTilePenPreviewVisible());
    canvas->setTool(ImageCanvas::PenTool);
    QVERIFY(canvas->isTilePenPreviewVisible());

    // Off the grid, and out of the canvas.
    fixture.harness.move(fixture.harness.itemPointForPixel(12, 2));
    QVERIFY(!canvas->isTilePenPreviewVisible());
    fixture.harness.move(fixture.harness.itemPointForPixel(9, 1));
    QVERIFY(canvas->isTilePenPreviewVisible());
    canvas->setWidth(180);
    fixture.harness.move(QPoint(195, 50));
    QTRY_VERIFY(!canvas->containsMouse());
    QVERIFY(!canvas->isTilePenPreviewVisible());

    // Focus elsewhere hides it until the cursor moves over the grid again.
    fixture.harness.move(fixture.harness.itemPointForPixel(9, 1));
    QTRY_VERIFY(canvas->isTilePenPreviewVisible());
    auto *other = new QQuickItem(fixture.harness.window.contentItem());
    other->forceActiveFocus();
    QTRY_VERIFY(!canvas->hasActiveFocus());
    QVERIFY(!canvas->isTilePenPreviewVisible());
    fixture.harness.move(fixture.harness.itemPointForPixel(5, 1));
    QVERIFY(canvas->isTilePenPreviewVisible());

    QCOMPARE(fixture.project.tiles(), cells);
    QCOMPARE(fixture.project.undoStack()->count(), 0);
}

// A pane item over the canvas paints each cell from its tile, the pen tile in the cell under the
// cursor while the canvas previews it, the checker in empty cells and the grid while it is shown.
void tst_TileCanvas::paneItemPaintsCellsPreviewAndGrid()
{
    TileCanvasFixture fixture;
    TileCanvas *canvas = fixture.harness.canvas;
    canvas->setGridColour(QColor(0, 0, 255));
    canvas->setCheckerColour1(QColor(1, 1, 1));
    canvas->setCheckerColour2(QColor(1, 1, 1));
    auto *paneItem = new TileCanvasPaneItem(fixture.harness.window.contentItem());
    paneItem->setSize(canvas->size());
    paneItem->setCanvas(canvas);
    paneItem->setPane(canvas->firstPane());
    paneItem->setPaneIndex(0);
    // A cell's pixel (x, y) is drawn as 8 x 8 screen pixels from (10, 10).
    const auto screen = [&](int x, int y) {
        return fixture.harness.window.grabWindow().pixelColor(10 + x * 8 + 3, 10 + y * 8 + 3);
    };

    canvas->setGridVisible(false);
    QTRY_COMPARE(screen(4, 0), QColor(200, 0, 0));
    QCOMPARE(screen(9, 1), QColor(120, 120, 120));
    QCOMPARE(screen(1, 5), QColor(1, 1, 1));

    // The pen tile (tile 1, red at its top-left) over the empty cell under the cursor.
    canvas->setMode(TileCanvas::TileMode);
    fixture.harness.move(fixture.harness.itemPointForPixel(1, 5));
    QTRY_COMPARE(screen(0, 4), QColor(200, 0, 0));
    QCOMPARE(fixture.project.tileIdAtTilePos(QPoint(0, 1)), -1);
    fixture.harness.move(fixture.harness.itemPointForPixel(9, 5));
    QTRY_COMPARE(screen(8, 4), QColor(200, 0, 0));
    QCOMPARE(screen(0, 4), QColor(1, 1, 1));

    // The grid: lines on the cells' left and top edges and around the whole grid.
    canvas->setGridVisible(true);
    const QColor line = QColor(0, 0, 255);
    QTRY_COMPARE(fixture.harness.window.grabWindow().pixelColor(10 + 32, 10 + 5), line);
    const QImage shown = fixture.harness.window.grabWindow();
    QCOMPARE(shown.pixelColor(10 + 5, 10 + 32), line);
    QCOMPARE(shown.pixelColor(10 + 96, 10 + 40), line);
    QCOMPARE(shown.pixelColor(10 + 40, 10 + 64), line);
    QVERIFY(shown.pixelColor(10 + 33, 10 + 5) != line);
}

// A drag of the tile pen over 20 cells is one undo step whose commands merged into one, and its
// undo gives every cell its id from before, also those it passed twice.
void tst_TileCanvas::tilePenDragIsOneMergedStep()
{
    TilesetProject project;
    project.createNew(QUrl(), 4, 4, 2, 1, 10, 2, false);
    project.setTileAtPixelPos(QPoint(3, 0), 2);
    project.setTileAtPixelPos(QPoint(7, 1), 2);
    const QList<int> before = project.tiles();
    CanvasHarness<TileCanvas> harness{QSize(200, 120)};
    TileCanvas *canvas = harness.canvas;
    canvas->setProject(&project);
    harness.setView(4, QPoint(10, 10));
    canvas->setPenTile(project.tilesetTileAtId(1));

    // Along the top row, down, back along the bottom row and over two cells once more.
    QList<QPoint> path;
    for (int column = 0; column < 10; ++column)
        path.append(QPoint(column * 4 + 1, 1));
    for (int column = 9; column >= 0; --column)
        path.append(QPoint(column * 4 + 1, 5));
    path.append({QPoint(1, 1), QPoint(5, 1)});
    harness.move(harness.itemPointForPixel(path.first().x(), path.first().y()));
    harness.press(harness.itemPointForPixel(path.first().x(), path.first().y()));
    for (const QPoint &pixel : path.mid(1))
        harness.move(harness.itemPointForPixel(pixel.x(), pixel.y()));
    harness.release(harness.itemPointForPixel(path.last().x(), path.last().y()));

    QCOMPARE(project.tiles(), QList<int>(20, 1));
    QUndoStack *stack = project.undoStack();
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->undoText(), u"TilePenTool"_s);
    const QUndoCommand *step = stack->command(0);
    QCOMPARE(step->childCount(), 1);
    QVERIFY(dynamic_cast<const ApplyTilePenCommand *>(step->child(0)));
    stack->undo();
    QCOMPARE(project.tiles(), before);
    stack->redo();
    QCOMPARE(project.tiles(), QList<int>(20, 1));
}

// The grid's visibility is part of the document's view state; a document without it shows it.
void tst_TileCanvas::gridVisibilityIsSavedWithTheDocument()
{
    QTemporaryDir dir;
    const QString imagePath = dir.filePath(u"tiles.png"_s);
    QVERIFY(tilesetImage().save(imagePath));
    const QString documentPath = dir.filePath(u"map.vtp"_s);
    CanvasHarness<TileCanvas> harness{QSize(200, 120)};
    TileCanvas *canvas = harness.canvas;
    const auto reopened = [&](TilesetProject &project) {
        canvas->setProject(nullptr);
        project.load(QUrl::fromLocalFile(documentPath));
        QVERIFY(project.hasLoaded());
        canvas->setProject(&project);
    };

    {
        TilesetProject project;
        project.createNew(QUrl::fromLocalFile(imagePath), 4, 4, 2, 1, 3, 2, false);
        // A new document shows the grid.
        canvas->setProject(&project);
        QVERIFY(canvas->isGridVisible());
        canvas->setGridVisible(false);
        QVERIFY(project.saveAs(QUrl::fromLocalFile(documentPath)));
        canvas->setProject(nullptr);
    }
    {
        TilesetProject project;
        reopened(project);
        QVERIFY(!canvas->isGridVisible());
        canvas->setGridVisible(true);
        QVERIFY(project.saveAs(QUrl::fromLocalFile(documentPath)));
        canvas->setProject(nullptr);
    }
    {
        TilesetProject project;
        reopened(project);
        QVERIFY(canvas->isGridVisible());
        canvas->setProject(nullptr);
    }

    // The same document without the key.
    QFile file(documentPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    QVERIFY(text.contains("\"gridVisible\""));
    text.replace("\"gridVisible\"", "\"unknownKey\"");
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), text.size());
    file.close();
    TilesetProject project;
    canvas->setGridVisible(false);
    reopened(project);
    QVERIFY(canvas->isGridVisible());
    canvas->setProject(nullptr);
}

void tst_TileCanvas::toolsOfTheImageCanvasesLeaveTheTilesetAlone_data()
{
    QTest::addColumn<TileCanvas::Mode>("mode");

    QTest::newRow("tile mode") << TileCanvas::TileMode;
    QTest::newRow("pixel mode") << TileCanvas::PixelMode;
}

// The selection ("5"), the textured fill and the note tool are the image canvases' own: on a
// tileset they change neither the cells nor the tileset image, and ask for no note.
void tst_TileCanvas::toolsOfTheImageCanvasesLeaveTheTilesetAlone()
{
    QFETCH(TileCanvas::Mode, mode);

    TileCanvasFixture fixture;
    TileCanvas *canvas = fixture.harness.canvas;
    canvas->setMode(mode);
    canvas->setPenTile(fixture.project.tilesetTileAtId(2));
    const QList<int> cells = fixture.project.tiles();
    const QImage tileset = fixture.tileset();
    QSignalSpy noteSpy(canvas, &ImageCanvas::noteCreationRequested);
    QSignalSpy errorSpy(canvas, &ImageCanvas::errorOccurred);

    QTRY_VERIFY(canvas->hasActiveFocus());
    QTest::keyClick(&fixture.harness.window, Qt::Key_5);
    QCOMPARE(canvas->tool(), ImageCanvas::PenTool);

    for (const ImageCanvas::Tool tool : {ImageCanvas::TexturedFillTool, ImageCanvas::NoteTool}) {
        canvas->setTool(tool);
        fixture.stroke({QPoint(1, 1), QPoint(5, 5)});
        fixture.stroke({QPoint(1, 5)});
    }
    QCOMPARE(fixture.project.tiles(), cells);
    QCOMPARE(fixture.tileset(), tileset);
    QCOMPARE(fixture.project.undoStack()->count(), 0);
    QCOMPARE(noteSpy.count(), 0);
    QCOMPARE(errorSpy.count(), 0);
}

// A fill in pixel mode keeps the pixels it reached and their one previous colour, not images, so
// its undo sets exactly those pixels back, whatever they became in between.
void tst_TileCanvas::pixelFillRecordsOnlyTheFilledPixels()
{
    TileCanvasFixture fixture;
    TileCanvas *canvas = fixture.harness.canvas;
    canvas->setTool(ImageCanvas::FillTool);
    const QImage before = fixture.tileset();
    fixture.stroke({QPoint(10, 1)});

    QUndoStack *stack = fixture.project.undoStack();
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->undoText(), u"PixelFillTool"_s);
    QCOMPARE(stack->command(0)->childCount(), 1);
    QVERIFY(dynamic_cast<const ApplyTileCanvasPixelFillCommand *>(stack->command(0)->child(0)));
    // Tile 2 is uniformly grey: all of it is filled, tile 1 beside it is not.
    const QImage after = fixture.tileset();
    QImage filledTile = before.copy(4, 0, 4, 4);
    filledTile.fill(penColour);
    QCOMPARE(after.copy(4, 0, 4, 4), filledTile);
    QCOMPARE(after.copy(0, 0, 4, 4), before.copy(0, 0, 4, 4));

    fixture.project.tileset()->image()->setPixelColor(5, 1, QColor(Qt::blue));
    stack->undo();
    QCOMPARE(fixture.tileset(), before);
}

VEXLO_TEST_MAIN(tst_TileCanvas)
#include "tst_tilecanvas.moc"
