#include "commands/applytilecanvaspixelfillcommand.h"
#include "commands/applytileerasercommand.h"
#include "commands/applytilefillcommand.h"
#include "commands/applytilepencommand.h"
#include "debugtext.h"
#include "projects/tileset.h"
#include "projects/tilesetproject.h"
#include "testregistry.h"

#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

using namespace Qt::StringLiterals;

// The tile canvas's commands: the tile pen's and eraser's merge within a stroke, fills never
// merge, and the pixel fill keeps exactly the pixels that it filled.
class tst_TileCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void penStrokeMergesWhileTheTileStaysTheSame();
    void eraserStrokeMerges();
    void fillsAndDifferentCommandsDoNotMerge();
    void tileCommandsAnnounceNoContentChange();
    void pixelFillSetsExactlyItsPixels();
    void debugForms();

private:
    // Pushes the command inside the open macro, as the canvas does during a drag.
    void push(UndoCommand *command) { mProject->addChange(command); }
    const QUndoCommand *macro() const { return mProject->undoStack()->command(0); }

    TilesetProject *mProject = nullptr;
};

void tst_TileCommands::init()
{
    mProject = new TilesetProject;
    // A 4 x 2 grid of 4 x 4 tiles over a tileset of two white tiles.
    mProject->createNew(QUrl(), 4, 4, 2, 1, 4, 2, false);
    QVERIFY(mProject->hasLoaded());
}

void tst_TileCommands::cleanup()
{
    delete mProject;
    mProject = nullptr;
}

void tst_TileCommands::penStrokeMergesWhileTheTileStaysTheSame()
{
    mProject->setTileAtPixelPos(QPoint(1, 0), 2);
    const QList<int> before = mProject->tiles();
    mProject->beginMacro(u"TilePenTool"_s);
    push(new ApplyTilePenCommand(mProject, QPoint(0, 0), -1, 1));
    push(new ApplyTilePenCommand(mProject, QPoint(1, 0), 2, 1));
    // Back over the first cell, which holds the pen's id by now: nothing more to record.
    push(new ApplyTilePenCommand(mProject, QPoint(0, 0), 1, 1));
    QCOMPARE(macro()->childCount(), 1);
    // Another tile starts a command of its own within the same step.
    push(new ApplyTilePenCommand(mProject, QPoint(2, 0), -1, 2));
    mProject->endMacro();

    QCOMPARE(mProject->undoStack()->count(), 1);
    QCOMPARE(macro()->childCount(), 2);
    QCOMPARE(macro()->child(0)->id(), 7);
    QCOMPARE(mProject->tiles(), QList<int>({1, 1, 2, -1, -1, -1, -1, -1}));
    mProject->undoStack()->undo();
    QCOMPARE(mProject->tiles(), before);
    mProject->undoStack()->redo();
    QCOMPARE(mProject->tiles(), QList<int>({1, 1, 2, -1, -1, -1, -1, -1}));
}

void tst_TileCommands::eraserStrokeMerges()
{
    for (int x = 0; x < 4; ++x)
        mProject->setTileAtPixelPos(QPoint(x, 1), x % 2 + 1);
    const QList<int> before = mProject->tiles();
    mProject->beginMacro(u"PixelEraserTool"_s);
    for (int x = 0; x < 4; ++x)
        push(new ApplyTileEraserCommand(mProject, QPoint(x, 1), x % 2 + 1));
    mProject->endMacro();

    QCOMPARE(macro()->childCount(), 1);
    QCOMPARE(macro()->child(0)->id(), 5);
    QCOMPARE(mProject->tiles(), QList<int>(8, -1));
    mProject->undoStack()->undo();
    QCOMPARE(mProject->tiles(), before);
}

void tst_TileCommands::fillsAndDifferentCommandsDoNotMerge()
{
    mProject->beginMacro(u"TileFillTool"_s);
    push(new ApplyTileFillCommand(mProject, {QPoint(0, 0), QPoint(1, 0)}, -1, 1));
    push(new ApplyTileFillCommand(mProject, {QPoint(2, 0)}, -1, 1));
    push(new ApplyTilePenCommand(mProject, QPoint(3, 0), -1, 1));
    push(new ApplyTileEraserCommand(mProject, QPoint(3, 0), 1));
    mProject->endMacro();

    QCOMPARE(macro()->childCount(), 4);
    QCOMPARE(macro()->child(0)->id(), 6);
    QCOMPARE(mProject->tiles(), QList<int>({1, 1, 1, -1, -1, -1, -1, -1}));
    mProject->undoStack()->undo();
    QCOMPARE(mProject->tiles(), QList<int>(8, -1));
}

// The grid's ids are no pixels: tile commands leave contentsModified() alone, the pixel fill
// announces it.
void tst_TileCommands::tileCommandsAnnounceNoContentChange()
{
    QSignalSpy contentsSpy(mProject, &Project::contentsModified);
    push(new ApplyTilePenCommand(mProject, QPoint(0, 0), -1, 1));
    push(new ApplyTileEraserCommand(mProject, QPoint(0, 0), 1));
    push(new ApplyTileFillCommand(mProject, {QPoint(0, 0)}, -1, 2));
    QCOMPARE(contentsSpy.count(), 0);
    mProject->setTileAtPixelPos(QPoint(0, 0), 1);
    push(new ApplyTileCanvasPixelFillCommand(mProject, {QPoint(1, 1)}, Qt::white, Qt::red));
    QCOMPARE(contentsSpy.count(), 1);
}

void tst_TileCommands::pixelFillSetsExactlyItsPixels()
{
    // Tile 2 shows in cells (1, 0) and (3, 1); the fill is made through the second.
    mProject->setTileAtPixelPos(QPoint(1, 0), 2);
    mProject->setTileAtPixelPos(QPoint(3, 1), 2);
    QImage *tileset = mProject->tileset()->image();
    const QImage before = tileset->copy();
    QSignalSpy imageSpy(mProject->tileset(), &Tileset::imageChanged);

    const QList<QPoint> positions{QPoint(12, 4), QPoint(13, 4), QPoint(12, 5)};
    push(new ApplyTileCanvasPixelFillCommand(mProject, positions, Qt::white, QColor(9, 8, 7)));
    QVERIFY(imageSpy.count() > 0);
    // The tileset pixels of those positions within tile 2, which starts at (4, 0).
    QImage expected = before.copy();
    for (const QPoint &pixel : {QPoint(4, 0), QPoint(5, 0), QPoint(4, 1)})
        expected.setPixelColor(pixel, QColor(9, 8, 7));
    QCOMPARE(*tileset, expected);

    // Undo gives exactly those pixels the previous colour, whatever they held meanwhile.
    tileset->setPixelColor(5, 0, Qt::blue);
    tileset->setPixelColor(6, 0, Qt::green);
    mProject->undoStack()->undo();
    QImage undone = before.copy();
    undone.setPixelColor(6, 0, Qt::green);
    QCOMPARE(*tileset, undone);
}

// What each command writes to the log.
void tst_TileCommands::debugForms()
{
    const ApplyTilePenCommand pen(mProject, QPoint(1, 2), -1, 3);
    QCOMPARE(debugText(&pen),
            u"(ApplyTilePenCommand tilePositions=QList(QPoint(1,2)), previousIds=QList(-1), "
            "id=3)"_s);
    const ApplyTileEraserCommand eraser(mProject, QPoint(0, 1), 2);
    QCOMPARE(debugText(&eraser),
            u"(ApplyTileEraserCommand tilePositions=QList(QPoint(0,1)), previousIds=QList(2))"_s);
    const ApplyTileFillCommand fill(mProject, {QPoint(0, 0), QPoint(1, 0)}, 2, -1);
    QCOMPARE(debugText(&fill),
            u"(ApplyTileFillCommand scenePositions=QList(QPoint(0,0), QPoint(1,0)), "
            "previousTile=2, tile=-1)"_s);
    const ApplyTileCanvasPixelFillCommand pixelFill(
            mProject, {QPoint(4, 5)}, QColor(1, 2, 3), QColor(4, 5, 6));
    const QString pixelFillText = debugText(&pixelFill);
    QVERIFY2(pixelFillText.startsWith(u"(ApplyTileCanvasPixelFillCommand "
                                      "scenePositions=QList(QPoint(4,5)), previousColours="_s),
            qPrintable(pixelFillText));
    QCOMPARE(debugText(static_cast<const ApplyTilePenCommand *>(nullptr)),
            u"ApplyTilePenCommand(0x0)"_s);
}

VEXLO_TEST_MAIN(tst_TileCommands)
#include "tst_tilecommands.moc"
