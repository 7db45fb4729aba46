/*
 * Checks the commands that paste, move, delete and flip a rectangle of an image, mostly by
 * comparing bytes after push, undo and redo. patternProject() supplies a 12 x 10 image; tests copy
 * it first and build the expected result from that copy with the ImageUtils functions. addChange()
 * gives a command to the project's undo stack, which runs its redo() on the push. The flip test
 * uses two layers instead, and the last test watches signals, not pixels.
 */
#include "commands/deleteimagecanvasselectioncommand.h"
#include "commands/flipimagecanvasselectioncommand.h"
#include "commands/modifyimagecanvasselectioncommand.h"
#include "commands/pasteimagecanvascommand.h"
#include "imaging/imageutils.h"
#include "layeredtestutils.h"
#include "pixelcomparison.h"
#include "projects/imagelayer.h"
#include "projects/imageproject.h"
#include "testregistry.h"

#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

#include <memory>

namespace {

std::unique_ptr<ImageProject> patternProject()
{
    auto project = std::make_unique<ImageProject>();
    project->createNew(12, 10, true);
    *project->image() = patternImage(QSize(12, 10));
    return project;
}

} // namespace

// The commands that the canvas selection pushes, on an image project and on layers: each undo
// restores the exact bytes, semi-transparent pixels included.
class tst_SelectionCommands : public QObject
{
    Q_OBJECT

private slots:
    void pasteFirstRedoDoesNothingAndUndoRestores();
    void modificationRestoresBothAreas_data();
    void modificationRestoresBothAreas();
    void modificationOfPasteStepsThroughThePaste();
    void deleteErasesAndRestores();
    void flipTwiceIsTheIdentityOnItsOwnLayer();
    void commandsAnnounceTheirChanges();
};

void tst_SelectionCommands::pasteFirstRedoDoesNothingAndUndoRestores()
{
    auto project = patternProject();
    const QImage before = project->image()->copy();
    const QImage pasted = ImageUtils::filledImage(QSize(4, 3), QColor(0, 0, 255, 100));
    // Has to be pushed before the paste is painted, while the image is still without it. The push
    // runs redo() once, and that first run leaves the pixels alone.
    project->addChange(new PasteImageCanvasCommand(project.get(), -1, pasted, QPoint(2, 1)));
    QVERIFY(sameBytes(*project->image(), before));

    // The canvas paints the confirmed paste itself; undo puts the covered pixels back exactly.
    *project->image() = ImageUtils::paintImageOntoPortionOfImage(before, QRect(2, 1, 4, 3), pasted);
    // The later redo has to paint the paste itself and reach this same image, as no canvas is
    // there to do it.
    const QImage after = project->image()->copy();
    project->undoStack()->undo();
    QVERIFY(sameBytes(*project->image(), before));
    project->undoStack()->redo();
    QVERIFY(sameBytes(*project->image(), after));
}

void tst_SelectionCommands::modificationRestoresBothAreas_data()
{
    QTest::addColumn<QRect>("previousArea");
    QTest::addColumn<QRect>("newArea");

    QTest::newRow("apart") << QRect(0, 0, 4, 4) << QRect(7, 5, 4, 4);
    // Shares x 4 to 5 and y 3 to 5, six pixels that belong to both the old and the new area.
    QTest::newRow("overlapping") << QRect(2, 2, 4, 4) << QRect(4, 3, 4, 4);
    // A 5 x 2 area becomes 2 x 5, as in a quarter turn, and four pixels are shared.
    QTest::newRow("turned") << QRect(1, 1, 5, 2) << QRect(2, 0, 2, 5);
}

void tst_SelectionCommands::modificationRestoresBothAreas()
{
    QFETCH(QRect, previousArea);
    QFETCH(QRect, newArea);

    auto project = patternProject();
    const QImage before = project->image()->copy();
    const QImage contents = ImageUtils::filledImage(newArea.size(), QColor(255, 0, 0, 150));
    // The pixels of both areas come from the image before the change. No paste is involved here,
    // hence the null image at the end; compare modificationOfPasteStepsThroughThePaste().
    project->addChange(new ModifyImageCanvasSelectionCommand(project.get(), -1, 2, previousArea,
            before.copy(previousArea), newArea, before.copy(newArea), contents, QImage()));
    // Erasing comes before painting. In the overlapping row the other order would wipe the six
    // shared pixels of the new contents.
    const QImage expected = ImageUtils::paintImageOntoPortionOfImage(
            ImageUtils::erasePortionOfImage(before, previousArea), newArea, contents);
    QVERIFY(sameBytes(*project->image(), expected));

    project->undoStack()->undo();
    QVERIFY(sameBytes(*project->image(), before));
    project->undoStack()->redo();
    QVERIFY(sameBytes(*project->image(), expected));
}

void tst_SelectionCommands::modificationOfPasteStepsThroughThePaste()
{
    auto project = patternProject();
    const QImage before = project->image()->copy();
    const QImage pasted = ImageUtils::filledImage(QSize(3, 3), QColor(0, 255, 0, 120));
    const QRect pasteArea(0, 0, 3, 3);
    const QRect movedArea(6, 5, 3, 3);
    project->addChange(new PasteImageCanvasCommand(project.get(), -1, pasted, QPoint(0, 0)));
    // The paste command left the image bare, so both areas still hold their original pixels. With
    // the pasted image passed last, the old area ends with those original pixels instead of being
    // erased, and one undo shows the paste at its first place.
    project->addChange(new ModifyImageCanvasSelectionCommand(project.get(), -1, 2, pasteArea,
            before.copy(pasteArea), movedArea, before.copy(movedArea), pasted, pasted));
    const QImage after = ImageUtils::paintImageOntoPortionOfImage(before, movedArea, pasted);
    QVERIFY(sameBytes(*project->image(), after));

    QUndoStack *stack = project->undoStack();
    // The image now shows the paste at (0, 0), a state that this test hadn't produced until now,
    // so the undo has to paint it.
    stack->undo();
    QVERIFY(sameBytes(*project->image(),
            ImageUtils::paintImageOntoPortionOfImage(before, pasteArea, pasted)));
    stack->undo();
    QVERIFY(sameBytes(*project->image(), before));
    stack->redo();
    stack->redo();
    QVERIFY(sameBytes(*project->image(), after));
}

void tst_SelectionCommands::deleteErasesAndRestores()
{
    auto project = patternProject();
    const QImage before = project->image()->copy();
    project->addChange(new DeleteImageCanvasSelectionCommand(project.get(), -1, QRect(3, 2, 5, 4)));
    QVERIFY(sameBytes(
            *project->image(), ImageUtils::erasePortionOfImage(before, QRect(3, 2, 5, 4))));
    project->undoStack()->undo();
    QVERIFY(sameBytes(*project->image(), before));
}

// Pushes one flip in each direction on layer 1 and gets the identity from two undos, not from
// repeating a flip.
void tst_SelectionCommands::flipTwiceIsTheIdentityOnItsOwnLayer()
{
    auto project = LayeredTestUtils::projectWithLayers(
            {{QStringLiteral("top"), Qt::red}, {QStringLiteral("bottom"), Qt::green}},
                    QSize(12, 10));
    *project->layerAt(0)->image() = patternImage(QSize(12, 10));
    *project->layerAt(1)->image() = patternImage(QSize(12, 10)).mirrored(false, true);
    const QImage top = project->layerAt(0)->image()->copy();
    const QImage bottom = project->layerAt(1)->image()->copy();
    // Covers x 2 to 6, so the horizontal flip swaps columns 2 and 6, then 3 and 5, and leaves
    // column 4 in place.
    const QRect area(2, 3, 5, 4);

    project->setCurrentLayerIndex(1);
    project->addChange(new FlipImageCanvasSelectionCommand(project.get(), 1, area, Qt::Horizontal));
    QCOMPARE(project->layerAt(1)->image()->copy(area), bottom.copy(area).mirrored(true, false));
    project->addChange(new FlipImageCanvasSelectionCommand(project.get(), 1, area, Qt::Vertical));

    // Undone with another layer current: the flipped layer goes back, the other stays.
    project->setCurrentLayerIndex(0);
    project->undoStack()->undo();
    project->undoStack()->undo();
    QVERIFY(sameBytes(*project->layerAt(1)->image(), bottom));
    QVERIFY(sameBytes(*project->layerAt(0)->image(), top));
}

void tst_SelectionCommands::commandsAnnounceTheirChanges()
{
    auto project = patternProject();
    QSignalSpy modified(project.get(), &Project::contentsModified);
    QSignalSpy pixels(project.get(), &Project::pixelsChanged);
    project->addChange(new DeleteImageCanvasSelectionCommand(project.get(), -1, QRect(0, 0, 2, 2)));
    project->addChange(new FlipImageCanvasSelectionCommand(
            project.get(), -1, QRect(0, 0, 2, 2), Qt::Vertical));
    QCOMPARE(modified.size(), 2);
    QVERIFY(pixels.size() >= 2);
    // Argument 1 is the changed rectangle, and the first signal comes from the deletion.
    QCOMPARE(pixels.first().at(1).toRect(), QRect(0, 0, 2, 2));
}

VEXLO_TEST_MAIN(tst_SelectionCommands)

#include "tst_selectioncommands.moc"
