/*
 * Draws, changes and settles selections with mouse events, keys and direct calls, then compares
 * image bytes, the undo stack and the selected area. Most tests draw an area on a
 * SelectionFixture's pattern image, change it, and settle it with Escape, finaliseSelection() or
 * another action. A moved, rotated or recoloured selection floats until then: contentImage() shows
 * it while the project's image keeps its bytes, and settling pushes one command. The layered tests
 * check that such commands stay with the layer they were made on, whichever layer is current
 * later.
 */
#include "canvas/canvaspane.h"
#include "canvas/layeredimagecanvas.h"
#include "canvas/selectionitem.h"
#include "canvasharness.h"
#include "imaging/imageutils.h"
#include "imaging/probabilityswatch.h"
#include "layeredtestutils.h"
#include "pixelcomparison.h"
#include "projects/imagelayer.h"
#include "testregistry.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

#include <functional>

using LayeredTestUtils::projectWithLayers;

// The selection of the image canvases, driven through a real window at zoom 4: drawing areas with
// snapping, moving, modifying and confirming them as single undo steps that restore exact bytes,
// pasting, deleting and edge panning.
class tst_CanvasSelection : public QObject
{
    Q_OBJECT

private slots:
    void dragAreas_data();
    void dragAreas();
    void clickLeavesNoSelection();
    void modificationsAreOneExactUndoStep_data();
    void modificationsAreOneExactUndoStep();
    void twoMovesMakeOneCommandFromFirstToLastArea();
    void undoOfFreshSelectionOnlyDropsIt();
    void undoOfMovedSelectionPutsPixelsBack();
    void hslValuesAreOffsetsFromTheStart();
    void hslRollbackRestoresContentsAndModifiedState();
    void plainFlipIsItsOwnStepAndUndoesTwice();
    void rotationOfNonSquareAreaKeepsCentre();
    void keysMoveWithinTheImage();
    void copyAndPasteReturnToTheCopiedPlace();
    void pasteLargerThanImageIsCropped();
    void pasteThenEscapeCommitsIt();
    void pasteThenUndoLeavesImageAndSelectionAsBefore();
    void unmodifiedPasteIsCommittedWhenSettled_data();
    void unmodifiedPasteIsCommittedWhenSettled();
    void pressOutsidePasteCommitsItAndStartsNewArea();
    void movedPasteUndoesWithItsPaste();
    void undoOfModificationLeavesEarlierPasteAlone();
    void redoOfFlippedPasteKeepsTheFlip();
    void selectAllThenMoveTargetsTheWholeImage();
    void deleteErasesAreaOrWholeImage();
    void coloursToSwatchAreLimited();
    void edgePanStepsAndStops_data();
    void edgePanStepsAndStops();
    void layeredSelectionWorksOnItsLayer();
    void flipUndoGoesToTheFlippedLayer();
    void changingLayerSettlesSelection();
    void redoThroughCanvasWithFloatingSelection();
    void selectionItemOutlinesTheArea();
    void dragAcrossTheSplitStaysInItsPane();
    void confirmingCommitsOnlyAModifiedSelection();
};

// A 30 x 20 image at zoom 4 and offset (20, 10) covers item pixels 20 to 139 across and 10 to 89
// down. The 200 x 120 window thus leaves a margin on each side, which lets drags start or end
// outside the image.
struct SelectionFixture
{
    SelectionFixture()
    {
        // The pattern is written straight into the attached project's image, past the undo stack.
        // Tests rely on the stack being empty at the start when they check its count.
        harness.attachImageProject(QSize(30, 20));
        *harness.image() = patternImage(QSize(30, 20));
        harness.setView(4, QPoint(20, 10));
        harness.canvas->setTool(ImageCanvas::SelectionTool);
    }

    ImageCanvas *canvas() const { return harness.canvas; }
    QUndoStack *stack() const { return harness.project->undoStack(); }

    // The item point showing a scene point with quarter-pixel precision.
    QPoint itemPoint(const QPointF &scenePoint) const
    {
        // Scales by the zoom and adds the view's offset, so it is right only while the view is as
        // the constructor set it. Scene point (5.5, 4.5) gives (20 + 22, 10 + 18) = (42, 28).
        return QPoint(20, 10) + (scenePoint * 4).toPoint();
    }

    // What the drag does depends on where it starts: inside the current selection it moves the
    // area, outside it settles that selection and draws a new one. The stop halfway makes the
    // canvas handle an intermediate area before the final one.
    void drag(const QPointF &from, const QPointF &to)
    {
        harness.move(itemPoint(from));
        harness.press(itemPoint(from));
        harness.move(itemPoint((from + to) / 2));
        harness.move(itemPoint(to));
        harness.release(itemPoint(to));
    }

    // A selection of the pixels in area.
    void select(const QRect &area)
    {
        // QRect::bottomRight() is the last pixel inside, while a drag has to end on the far edge
        // of that pixel. For QRect(4, 3, 5, 3) it is (8, 5), so the drag runs from (4, 3) to (9,
        // 6).
        drag(area.topLeft(), area.bottomRight() + QPoint(1, 1));
        // A mismatch marks the test as failed but returns only from this helper, so the caller's
        // later steps still run and may fail as a consequence.
        QCOMPARE(canvas()->selectionArea(), area);
    }

    // Sent to the window and not to the canvas, so the key takes the normal path through the item
    // that has the focus.
    void key(Qt::Key key) { QTest::keyClick(&harness.window, key); }

    CanvasHarness<> harness{QSize(200, 120)};
};

// A layered project of two 30 x 20 layers with different patterns on a layered canvas.
struct LayeredSelectionFixture
{
    // The second layer gets the same pattern turned by 180 degrees. Equal layers would hide a
    // command that writes to the wrong one.
    LayeredSelectionFixture()
    {
        *project->layerAt(0)->image() = patternImage(QSize(30, 20));
        *project->layerAt(1)->image() = patternImage(QSize(30, 20)).mirrored(true, true);
        harness.canvas->setProject(project.get());
    }

    // Declared first, so that it outlives the canvas.
    std::unique_ptr<LayeredImageProject> project = projectWithLayers(
            {{QStringLiteral("top"), Qt::red}, {QStringLiteral("bottom"), Qt::green}},
                    QSize(30, 20));
    CanvasHarness<LayeredImageCanvas> harness{QSize(200, 120)};
};

// The points are scene coordinates and the expected area is in whole image pixels. Rows that
// differ only in direction or in the snap flags form pairs, which show that the direction doesn't
// matter and that the flag is what changes the result.
void tst_CanvasSelection::dragAreas_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<ImageCanvas::SnapFlags>("snap");
    QTest::addColumn<QRect>("expected");

    const ImageCanvas::SnapFlags none = ImageCanvas::SnapToNone;
    QTest::newRow("forward") << QPointF(2, 3) << QPointF(6, 8) << none << QRect(2, 3, 4, 5);
    QTest::newRow("backward") << QPointF(6, 8) << QPointF(2, 3) << none << QRect(2, 3, 4, 5);
    // The area matches a corner and a size that are rounded separately: 0.5 becomes 1 and the
    // width 2.75 becomes 3. Rounding both ends instead would give a width of 3 - 1 = 2.
    QTest::newRow("fractions forward")
            << QPointF(0.5, 1.25) << QPointF(3.25, 4.75) << none << QRect(1, 1, 3, 4);
    QTest::newRow("fractions backward")
            << QPointF(3.25, 4.75) << QPointF(0.5, 1.25) << none << QRect(1, 1, 3, 4);
    QTest::newRow("single pixel") << QPointF(7, 7) << QPointF(8, 8) << none << QRect(7, 7, 1, 1);
    // The area is cut at the image's border: x 25 to 40 leaves 25 to 30, a width of 5.
    QTest::newRow("past the right edge")
            << QPointF(25, 5) << QPointF(40, 10) << none << QRect(25, 5, 5, 5);
    // Cutting the left side moves the corner as well: x -3 to 4 becomes 0 to 4, and y 12 to 24
    // becomes 12 to 20.
    QTest::newRow("past the left and bottom edges")
            << QPointF(-3, 12) << QPointF(4, 24) << none << QRect(0, 12, 4, 8);
    // The same drag as in the next row but without snapping; the width 27.5 - 2 = 25.5 rounds to
    // 26.
    QTest::newRow("no snapping") << QPointF(2, 2) << QPointF(27.5, 18) << none
                                 << QRect(2, 2, 26, 16);
    // 13 screen pixels at zoom 4: within 3 scene pixels.
    QTest::newRow("edges") << QPointF(2, 2) << QPointF(27.5, 18)
                           << ImageCanvas::SnapFlags(ImageCanvas::SnapToCanvasEdges)
                           << QRect(0, 0, 30, 20);
    // The start outside the image ends up at the corner (0, 0). The end at (10, 10) is too far
    // from the right and bottom edges to be pulled to them.
    QTest::newRow("edges from outside")
            << QPointF(-5, -2) << QPointF(10, 10)
            << ImageCanvas::SnapFlags(ImageCanvas::SnapToCanvasEdges) << QRect(0, 0, 10, 10);
    // The left side goes from 11 to the guide at 10 and the top from 6 to the guide at 7. The
    // other guide, at 2, is 4 scene pixels or 16 screen pixels from the top and out of reach. The
    // far sides stay at 15 and 12, which gives 5 x 5.
    QTest::newRow("guides") << QPointF(11, 6) << QPointF(15, 12)
                            << ImageCanvas::SnapFlags(ImageCanvas::SnapToGuides)
                            << QRect(10, 7, 5, 5);
    QTest::newRow("guides off") << QPointF(11, 6) << QPointF(15, 12) << none << QRect(11, 6, 4, 6);
    // The top edge wins over the horizontal guide at 2; x takes the vertical guide.
    QTest::newRow("edge and guide")
            << QPointF(9, 1) << QPointF(14, 11) << ImageCanvas::SnapFlags(ImageCanvas::SnapToAll)
            << QRect(10, 0, 4, 11);
}

void tst_CanvasSelection::dragAreas()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(ImageCanvas::SnapFlags, snap);
    QFETCH(QRect, expected);

    SelectionFixture fixture;
    // Guides added straight to the project leave no undo step, so the stack count of 0 checked at
    // the end holds for the rows with snapping too.
    fixture.harness.project->addGuides(
            {Guide(10, Qt::Vertical), Guide(7, Qt::Horizontal), Guide(2, Qt::Horizontal)});
    // Unlocked guides take presses near them to move them; selections snap to locked ones too.
    fixture.canvas()->setGuidesLocked(true);
    fixture.canvas()->setSnapSelectionsTo(snap);
    QSignalSpy hasSelectionChanged(fixture.canvas(), &ImageCanvas::hasSelectionChanged);
    fixture.drag(from, to);
    QCOMPARE(fixture.canvas()->selectionArea(), expected);
    QVERIFY(fixture.canvas()->hasSelection());
    // The drag changes the area several times, but the signal reports only that a selection came
    // into being.
    QCOMPARE(hasSelectionChanged.size(), 1);
    QVERIFY(!fixture.canvas()->hasModifiedSelection());
    // Drawing an area is no undo step, since it changes no pixels.
    QCOMPARE(fixture.stack()->count(), 0);
}

void tst_CanvasSelection::clickLeavesNoSelection()
{
    SelectionFixture fixture;
    const QPoint point = fixture.itemPoint(QPointF(5, 5));
    fixture.harness.move(point);
    fixture.harness.press(point);
    // A press alone selects nothing; only a drag that covers an area does.
    QVERIFY(!fixture.canvas()->hasSelection());
    fixture.harness.release(point);
    QVERIFY(!fixture.canvas()->hasSelection());
    QCOMPARE(fixture.canvas()->selectionArea(), QRect());
}

// Each row holds a function that changes the selection QRect(4, 3, 5, 3) the test has already
// drawn. Whatever the function does, in one step or in several, has to end up as a single command.
void tst_CanvasSelection::modificationsAreOneExactUndoStep_data()
{
    QTest::addColumn<std::function<void(SelectionFixture &)>>("modify");

    // Starts inside the area, so it moves the area by (7, 5) instead of drawing a new one.
    QTest::newRow("drag move") << std::function(
            [](SelectionFixture &fixture) { fixture.drag(QPointF(5.5, 4.5), QPointF(12.5, 9.5)); });
    QTest::newRow("arrow keys") << std::function([](SelectionFixture &fixture) {
        fixture.key(Qt::Key_Right);
        fixture.key(Qt::Key_Right);
        fixture.key(Qt::Key_Down);
    });
    // The order matters: after the move the contents float, so the flip joins that modification. A
    // flip of an unchanged selection would go into the image at once as its own command.
    QTest::newRow("move then flip") << std::function([](SelectionFixture &fixture) {
        fixture.key(Qt::Key_Left);
        fixture.canvas()->flipSelection(Qt::Horizontal);
    });
    QTest::newRow("rotate") << std::function(
            [](SelectionFixture &fixture) { fixture.canvas()->rotateSelection(90); });
    // Two turns by -90 make 180 degrees, which gives the area its 5 x 3 shape back before it
    // moves.
    QTest::newRow("rotate back and forth and move") << std::function([](SelectionFixture &fixture) {
        fixture.canvas()->rotateSelection(-90);
        fixture.canvas()->rotateSelection(-90);
        fixture.key(Qt::Key_Up);
    });
    QTest::newRow("hsl") << std::function([](SelectionFixture &fixture) {
        fixture.canvas()->beginModifyingSelectionHsl();
        fixture.canvas()->modifySelectionHsl(0.3, -0.2, 0.1);
        fixture.canvas()->endModifyingSelectionHsl(ImageCanvas::CommitAdjustment);
    });
    // Only the fourth value, the alpha change, differs from zero, so hue, saturation and lightness
    // stay as they are.
    QTest::newRow("opacity") << std::function([](SelectionFixture &fixture) {
        fixture.canvas()->beginModifyingSelectionHsl();
        fixture.canvas()->modifySelectionHsl(0, 0, 0, -0.4, ImageCanvas::DefaultAlphaAdjustment);
        fixture.canvas()->endModifyingSelectionHsl(ImageCanvas::CommitAdjustment);
    });
}

void tst_CanvasSelection::modificationsAreOneExactUndoStep()
{
    QFETCH(std::function<void(SelectionFixture &)>, modify);

    SelectionFixture fixture;
    // copy() makes a deep copy, so later painting into the project's image can't reach the bytes
    // kept for comparison.
    const QImage before = fixture.harness.image()->copy();
    fixture.select(QRect(4, 3, 5, 3));
    modify(fixture);
    QVERIFY(fixture.canvas()->hasModifiedSelection());
    // Nothing reaches the image or the stack before the confirmation.
    QVERIFY(sameBytes(*fixture.harness.image(), before));
    QCOMPARE(fixture.stack()->count(), 0);
    // Taken before the confirmation, so that the committed image can be held against what was on
    // show while the contents floated.
    const QImage preview = fixture.canvas()->contentImage();
    QVERIFY(!sameBytes(preview, before));

    // Escape settles a modified selection by committing it; it doesn't throw the change away.
    fixture.key(Qt::Key_Escape);
    QVERIFY(!fixture.canvas()->hasSelection());
    QCOMPARE(fixture.stack()->count(), 1);
    QCOMPARE(fixture.stack()->undoText(), QStringLiteral("ModifySelection"));
    // The confirmed image is what the preview showed.
    const QImage after = fixture.harness.image()->copy();
    QVERIFY(sameBytes(after, preview));

    fixture.canvas()->undo();
    QVERIFY(sameBytes(*fixture.harness.image(), before));
    fixture.canvas()->redo();
    QVERIFY(sameBytes(*fixture.harness.image(), after));
    // The second undo shows that the redo left the command able to restore the first bytes once
    // more.
    fixture.canvas()->undo();
    QVERIFY(sameBytes(*fixture.harness.image(), before));
}

void tst_CanvasSelection::twoMovesMakeOneCommandFromFirstToLastArea()
{
    SelectionFixture fixture;
    const QImage before = fixture.harness.image()->copy();
    fixture.select(QRect(2, 2, 4, 4));
    // The area (2, 2, 4, 4) is grabbed at an inner point and moved 10 to the right; the next drag
    // takes hold of it at its new place, again from inside.
    fixture.drag(QPointF(3.5, 3.5), QPointF(13.5, 3.5));
    QCOMPARE(fixture.canvas()->selectionArea(), QRect(12, 2, 4, 4));
    fixture.drag(QPointF(13.5, 3.5), QPointF(13.5, 8.5));
    QCOMPARE(fixture.canvas()->selectionArea(), QRect(12, 7, 4, 4));
    fixture.canvas()->finaliseSelection();
    // Both drags belong to the same floating selection, so settling pushes one command and the
    // stop at (12, 2) leaves no trace in the image.
    QCOMPARE(fixture.stack()->count(), 1);

    // The lifted area is transparent, the contents are blended over the destination.
    const QImage after = *fixture.harness.image();
    QCOMPARE(after.pixelColor(3, 3).alpha(), 0);
    // The expected image is built from the first area and the last one only. An extra copy or hole
    // at the place in between would make the comparison fail.
    QCOMPARE(after,
            ImageUtils::paintImageOntoPortionOfImage(
                    ImageUtils::erasePortionOfImage(before, QRect(2, 2, 4, 4)), QRect(12, 7, 4, 4),
                    before.copy(QRect(2, 2, 4, 4))));
}

void tst_CanvasSelection::undoOfFreshSelectionOnlyDropsIt()
{
    SelectionFixture fixture;
    fixture.harness.image()->setPixelColor(0, 0, Qt::red);
    // The macro puts a step on the stack that an undo could take. Without it, the check of the
    // index couldn't tell dropping the selection from undoing something.
    fixture.harness.project->beginMacro(QStringLiteral("Other"));
    fixture.harness.project->endMacro();
    const int count = fixture.stack()->count();
    fixture.select(QRect(1, 1, 3, 3));
    fixture.canvas()->undo();
    QVERIFY(!fixture.canvas()->hasSelection());
    QCOMPARE(fixture.stack()->index(), count);
}

void tst_CanvasSelection::undoOfMovedSelectionPutsPixelsBack()
{
    SelectionFixture fixture;
    const QImage before = fixture.harness.image()->copy();
    fixture.select(QRect(1, 1, 3, 3));
    fixture.key(Qt::Key_Right);
    QVERIFY(fixture.canvas()->hasModifiedSelection());
    // Undo settles the floating move first and then takes it back. That is why the stack holds one
    // command at index 0, and why the move can be redone afterwards.
    fixture.canvas()->undo();
    QVERIFY(!fixture.canvas()->hasSelection());
    QVERIFY(sameBytes(*fixture.harness.image(), before));
    QCOMPARE(fixture.stack()->count(), 1);
    QCOMPARE(fixture.stack()->index(), 0);
    QCOMPARE(fixture.stack()->redoText(), QStringLiteral("ModifySelection"));
}

void tst_CanvasSelection::hslValuesAreOffsetsFromTheStart()
{
    SelectionFixture fixture;
    fixture.harness.image()->fill(QColor::fromHslF(0.5, 0.5, 0.3));
    fixture.select(QRect(0, 0, 2, 2));
    QSignalSpy adjusting(fixture.canvas(), &ImageCanvas::adjustingImageChanged);
    fixture.canvas()->beginModifyingSelectionHsl();
    QVERIFY(fixture.canvas()->isAdjustingImage());
    fixture.canvas()->modifySelectionHsl(0, 0, 0.2);
    // Each call replaces the previous one instead of adding to it: a starting lightness of 0.3
    // gives 0.3 + 0.3 = 0.6, whereas adding up would give 0.8.
    fixture.canvas()->modifySelectionHsl(0, 0, 0.3);
    fixture.canvas()->endModifyingSelectionHsl(ImageCanvas::CommitAdjustment);
    QVERIFY(!fixture.canvas()->isAdjustingImage());
    // One signal comes from the beginning and one from the end of the adjustment; the two changes
    // in between send none.
    QCOMPARE(adjusting.size(), 2);
    fixture.canvas()->finaliseSelection();
    // The tolerance absorbs the rounding of colours to 8 bits per channel.
    QVERIFY(qAbs(fixture.harness.image()->pixelColor(0, 0).lightnessF() - 0.6) < 0.01);
}

void tst_CanvasSelection::hslRollbackRestoresContentsAndModifiedState()
{
    SelectionFixture fixture;
    const QImage before = fixture.harness.image()->copy();
    fixture.select(QRect(3, 3, 4, 4));
    fixture.canvas()->beginModifyingSelectionHsl();
    fixture.canvas()->modifySelectionHsl(0.5, 0.5, 0.5);
    QVERIFY(fixture.canvas()->hasModifiedSelection());
    QVERIFY(!sameBytes(fixture.canvas()->contentImage(), before));
    // The selection was unmodified before the adjustment began, so the rollback must bring back
    // that state as well as the pixels. Otherwise settling it would push a command that changes
    // nothing.
    fixture.canvas()->endModifyingSelectionHsl(ImageCanvas::RollbackAdjustment);
    QVERIFY(!fixture.canvas()->hasModifiedSelection());
    QVERIFY(sameBytes(fixture.canvas()->contentImage(), before));
    fixture.canvas()->finaliseSelection();
    QVERIFY(sameBytes(*fixture.harness.image(), before));
    QCOMPARE(fixture.stack()->count(), 0);
}

void tst_CanvasSelection::plainFlipIsItsOwnStepAndUndoesTwice()
{
    SelectionFixture fixture;
    const QImage before = fixture.harness.image()->copy();
    fixture.select(QRect(2, 2, 5, 3));
    // Nothing floats yet, so the flip goes straight into the image and onto the stack, and the
    // area stays selected.
    fixture.canvas()->flipSelection(Qt::Horizontal);
    QCOMPARE(fixture.harness.image()->copy(QRect(2, 2, 5, 3)),
            before.copy(QRect(2, 2, 5, 3)).mirrored(true, false));
    QVERIFY(fixture.canvas()->hasSelection());
    fixture.canvas()->flipSelection(Qt::Vertical);
    // The second flip doesn't merge with the first: each has its own command, and it takes two
    // undos to return to the start.
    QCOMPARE(fixture.stack()->count(), 2);
    QCOMPARE(fixture.stack()->undoText(), QStringLiteral("FlipSelection"));
    QCOMPARE(fixture.canvas()->selectionArea(), QRect(2, 2, 5, 3));

    fixture.stack()->undo();
    fixture.stack()->undo();
    QVERIFY(sameBytes(*fixture.harness.image(), before));
}

void tst_CanvasSelection::rotationOfNonSquareAreaKeepsCentre()
{
    SelectionFixture fixture;
    const QImage before = fixture.harness.image()->copy();
    fixture.select(QRect(10, 10, 3, 2));
    fixture.canvas()->rotateSelection(90);
    QCOMPARE(fixture.canvas()->selectionArea().size(), QSize(2, 3));
    // QRect::center() rounds down: columns 10 to 12 and rows 10 to 11 have the centre (11, 10).
    // The turned 2 x 3 area keeps it when it starts at (11, 9).
    QCOMPARE(fixture.canvas()->selectionArea().center(), QRect(10, 10, 3, 2).center());

    // Four quarter turns bring the contents back; the image is untouched meanwhile.
    fixture.canvas()->rotateSelection(90);
    fixture.canvas()->rotateSelection(90);
    fixture.canvas()->rotateSelection(90);
    // The rounded centre must not make the area drift, so after four turns it is back at exactly
    // (10, 10).
    QCOMPARE(fixture.canvas()->selectionArea(), QRect(10, 10, 3, 2));
    QVERIFY(sameBytes(*fixture.harness.image(), before));
    QCOMPARE(fixture.canvas()->contentImage(), before);

    // A turn that would leave the image is pushed back in.
    fixture.canvas()->finaliseSelection();
    // This area lies at the bottom edge. Turned around its centre row 18, its 6 rows would run
    // from 16 to 21, while the image ends at row 19.
    fixture.select(QRect(20, 18, 6, 2));
    fixture.canvas()->rotateSelection(-90);
    QCOMPARE(fixture.canvas()->selectionArea().size(), QSize(2, 6));
    QVERIFY(QRect(0, 0, 30, 20).contains(fixture.canvas()->selectionArea()));
}

void tst_CanvasSelection::keysMoveWithinTheImage()
{
    SelectionFixture fixture;
    fixture.select(QRect(0, 5, 3, 3));
    fixture.key(Qt::Key_Left);
    QCOMPARE(fixture.canvas()->selectionArea(), QRect(0, 5, 3, 3));
    // A key press that can't move the area any further still counts as a modification.
    QVERIFY(fixture.canvas()->hasModifiedSelection());
    fixture.key(Qt::Key_Down);
    fixture.key(Qt::Key_Right);
    QCOMPARE(fixture.canvas()->selectionArea(), QRect(1, 6, 3, 3));
    fixture.key(Qt::Key_Up);
    QCOMPARE(fixture.canvas()->selectionArea(), QRect(1, 5, 3, 3));
}

void tst_CanvasSelection::copyAndPasteReturnToTheCopiedPlace()
{
    SelectionFixture fixture;
    const QImage before = fixture.harness.image()->copy();
    fixture.select(QRect(6, 4, 5, 3));
    // The canvas remembers where the copied pixels came from, and a later paste of the same image
    // goes back there.
    fixture.canvas()->copySelection();
    QCOMPARE(QGuiApplication::clipboard()->image(), before.copy(QRect(6, 4, 5, 3)));

    // Moving the copied selection away does not change where its paste goes.
    fixture.key(Qt::Key_Right);
    fixture.canvas()->paste();
    // The paste first settles the moved selection as one command and then adds its own, which
    // makes two.
    QCOMPARE(fixture.stack()->count(), 2);
    QCOMPARE(fixture.stack()->undoText(), QStringLiteral("PasteCommand"));
    // The moved selection stood at (7, 4), so (6, 4) is the place of the copy and not that of the
    // last selection.
    QCOMPARE(fixture.canvas()->selectionArea(), QRect(6, 4, 5, 3));
    QCOMPARE(fixture.canvas()->tool(), ImageCanvas::SelectionTool);

    // An image that differs in one pixel comes from outside: it goes to the top-left corner.
    QImage other = before.copy(QRect(6, 4, 5, 3));
    other.setPixelColor(0, 0, Qt::red);
    QGuiApplication::clipboard()->setImage(other);
    fixture.canvas()->paste();
    QCOMPARE(fixture.canvas()->selectionArea(), QRect(0, 0, 5, 3));
}

void tst_CanvasSelection::pasteLargerThanImageIsCropped()
{
    SelectionFixture fixture;
    const QImage before = fixture.harness.image()->copy();
    // Starts from another tool to show that pasting switches to the selection tool.
    fixture.canvas()->setTool(ImageCanvas::PenTool);
    QImage big = ImageUtils::filledImage(QSize(50, 10), QColor(0, 0, 255, 100));
    // Column 29 is the last one that survives the cut from 50 to 30 columns. The pixel is opaque,
    // so it keeps its exact colour when blended, unlike the translucent rest.
    big.setPixelColor(29, 0, Qt::red);
    QGuiApplication::clipboard()->setImage(big);
    fixture.canvas()->paste();
    QCOMPARE(fixture.canvas()->tool(), ImageCanvas::SelectionTool);
    QCOMPARE(fixture.canvas()->selectionArea(), QRect(0, 0, 30, 10));
    // Floating: the image is untouched, the panes show the paste over it.
    QVERIFY(sameBytes(*fixture.harness.image(), before));
    QCOMPARE(fixture.canvas()->contentImage().pixelColor(29, 0), QColor(Qt::red));
    fixture.key(Qt::Key_Escape);
    QCOMPARE(fixture.harness.image()->pixelColor(29, 0), QColor(Qt::red));
    QCOMPARE(
            fixture.harness.image()->copy(QRect(0, 10, 30, 10)), before.copy(QRect(0, 10, 30, 10)));
}

void tst_CanvasSelection::pasteThenEscapeCommitsIt()
{
    SelectionFixture fixture;
    const QImage before = fixture.harness.image()->copy();
    // Translucent on purpose: the expected result is a blend with the image, which a plain
    // overwrite of the pixels wouldn't match.
    const QImage pasted = ImageUtils::filledImage(QSize(4, 4), QColor(10, 200, 10, 90));
    QGuiApplication::clipboard()->setImage(pasted);
    QSignalSpy confirmed(fixture.canvas(), &ImageCanvas::pasteSelectionConfirmed);
    fixture.canvas()->paste();
    // A fresh paste doesn't count as modified, yet Escape has to commit it. Code that looks only
    // at hasModifiedSelection() would lose its pixels.
    QVERIFY(!fixture.canvas()->hasModifiedSelection());
    fixture.key(Qt::Key_Escape);
    QCOMPARE(confirmed.size(), 1);
    QVERIFY(!fixture.canvas()->hasSelection());
    const QImage expected = ImageUtils::paintImageOntoPortionOfImage(
            before, QRect(0, 0, 4, 4), pasted);
    QVERIFY(sameBytes(*fixture.harness.image(), expected));
    // The paste is on the stack from the start, so committing its pixels adds no second command.
    QCOMPARE(fixture.stack()->count(), 1);

    fixture.canvas()->undo();
    QVERIFY(sameBytes(*fixture.harness.image(), before));
    fixture.canvas()->redo();
    QVERIFY(sameBytes(*fixture.harness.image(), expected));
}

void tst_CanvasSelection::pasteThenUndoLeavesImageAndSelectionAsBefore()
{
    SelectionFixture fixture;
    const QImage before = fixture.harness.image()->copy();
    QGuiApplication::clipboard()->setImage(ImageUtils::filledImage(QSize(4, 4), Qt::red));
    fixture.canvas()->paste();
    // The paste's step is already on the stack while its pixels still float. Undo has to remove
    // both, and the check of contentImage() would show a floating rest.
    fixture.canvas()->undo();
    QVERIFY(!fixture.canvas()->hasSelection());
    QVERIFY(sameBytes(*fixture.harness.image(), before));
    QVERIFY(sameBytes(fixture.canvas()->contentImage(), before));

    // Undoing the stack directly drops the floating paste too.
    fixture.canvas()->paste();
    QVERIFY(fixture.canvas()->hasSelection());
    fixture.stack()->undo();
    QVERIFY(!fixture.canvas()->hasSelection());
    QVERIFY(sameBytes(fixture.canvas()->contentImage(), before));
}

// Each row settles a paste that was neither moved nor changed. The expected count is 1 for the
// paste itself, plus 1 where the settling action brings its own step.
void tst_CanvasSelection::unmodifiedPasteIsCommittedWhenSettled_data()
{
    QTest::addColumn<std::function<void(SelectionFixture &)>>("settle");
    QTest::addColumn<int>("expectedCount");

    // A macro begun on the project, not through the canvas, has to settle the paste as well. Even
    // an empty one counts as a step, hence 2.
    QTest::newRow("another macro") << std::function([](SelectionFixture &fixture) {
        fixture.harness.project->beginMacro(QStringLiteral("PixelLineTool"));
        fixture.harness.project->endMacro();
    }) << 2;
    QTest::newRow("select all") << std::function([](SelectionFixture &fixture) {
        fixture.canvas()->selectAll();
        QCOMPARE(fixture.canvas()->selectionArea(), QRect(0, 0, 30, 20));
    }) << 1;
    // The clipboard is unchanged, so the same image is pasted again on top of the first, which is
    // committed and keeps its own step.
    QTest::newRow("second paste") << std::function([](SelectionFixture &fixture) {
        fixture.canvas()->paste();
    }) << 2;
    QTest::newRow("tool change") << std::function([](SelectionFixture &fixture) {
        fixture.canvas()->setTool(ImageCanvas::PenTool);
    }) << 1;
}

void tst_CanvasSelection::unmodifiedPasteIsCommittedWhenSettled()
{
    QFETCH(std::function<void(SelectionFixture &)>, settle);
    QFETCH(int, expectedCount);

    SelectionFixture fixture;
    const QImage before = fixture.harness.image()->copy();
    // Opaque, so that the pixels blended into the image equal the pasted ones and can be compared
    // directly.
    const QImage pasted = ImageUtils::filledImage(QSize(3, 3), QColor(Qt::red));
    QGuiApplication::clipboard()->setImage(pasted);
    fixture.canvas()->paste();
    settle(fixture);
    // The paste step is not left empty: its pixels are in the image.
    QCOMPARE(fixture.harness.image()->copy(QRect(0, 0, 3, 3)), pasted);
    QCOMPARE(fixture.stack()->count(), expectedCount);
    // Undoes all steps at once. If the committed pixels belonged to no command, they would be left
    // behind here.
    fixture.stack()->setIndex(0);
    QVERIFY(sameBytes(*fixture.harness.image(), before));
}

void tst_CanvasSelection::pressOutsidePasteCommitsItAndStartsNewArea()
{
    SelectionFixture fixture;
    const QImage pasted = ImageUtils::filledImage(QSize(3, 3), QColor(Qt::red));
    QGuiApplication::clipboard()->setImage(pasted);
    fixture.canvas()->paste();
    // The press lies outside the 3 x 3 paste in the corner, so it settles the paste where it is
    // and starts a new area with the same drag.
    fixture.drag(QPointF(10, 10), QPointF(14, 12));
    QCOMPARE(fixture.canvas()->selectionArea(), QRect(10, 10, 4, 2));
    QCOMPARE(fixture.harness.image()->copy(QRect(0, 0, 3, 3)), pasted);
    // Only the paste counts; the new area is just a selection.
    QCOMPARE(fixture.stack()->count(), 1);
}

void tst_CanvasSelection::movedPasteUndoesWithItsPaste()
{
    SelectionFixture fixture;
    const QImage before = fixture.harness.image()->copy();
    const QImage pasted = ImageUtils::filledImage(QSize(3, 3), QColor(0, 0, 255, 120));
    QGuiApplication::clipboard()->setImage(pasted);
    fixture.canvas()->paste();
    // Grabs the paste from inside and moves it by (10, 5).
    fixture.drag(QPointF(1.5, 1.5), QPointF(11.5, 6.5));
    QCOMPARE(fixture.canvas()->selectionArea(), QRect(10, 5, 3, 3));
    // Drawing elsewhere settles the moved paste, which adds the move as a second command after the
    // paste.
    fixture.drag(QPointF(20, 15), QPointF(22, 17));
    QCOMPARE(fixture.stack()->count(), 2);
    const QImage after = fixture.harness.image()->copy();
    // The paste leaves no hole behind at its first place, since the image's own pixels were never
    // lifted there.
    QVERIFY(sameBytes(after.copy(QRect(0, 0, 3, 3)), before.copy(QRect(0, 0, 3, 3))));
    // Drops the area just drawn. While it exists, the next undo would only remove it and not touch
    // the stack.
    fixture.key(Qt::Key_Escape);

    // One undo takes the move and the paste; one redo brings both back.
    fixture.canvas()->undo();
    QVERIFY(!fixture.canvas()->hasSelection());
    QCOMPARE(fixture.stack()->index(), 0);
    QVERIFY(sameBytes(*fixture.harness.image(), before));
    fixture.canvas()->redo();
    // A single redo advances the index by two, because the canvas treats the paste and its move as
    // one action.
    QCOMPARE(fixture.stack()->index(), 2);
    QVERIFY(sameBytes(*fixture.harness.image(), after));

    // Step by step, the stack passes through the paste at its first place.
    fixture.stack()->undo();
    QVERIFY(sameBytes(*fixture.harness.image(),
            ImageUtils::paintImageOntoPortionOfImage(before, QRect(0, 0, 3, 3), pasted)));
    fixture.stack()->undo();
    QVERIFY(sameBytes(*fixture.harness.image(), before));
    fixture.stack()->redo();
    fixture.stack()->redo();
    QVERIFY(sameBytes(*fixture.harness.image(), after));
}

void tst_CanvasSelection::undoOfModificationLeavesEarlierPasteAlone()
{
    SelectionFixture fixture;
    const QImage pasted = ImageUtils::filledImage(QSize(3, 3), QColor(Qt::red));
    QGuiApplication::clipboard()->setImage(pasted);
    fixture.canvas()->paste();
    fixture.key(Qt::Key_Escape);
    const QImage afterPaste = fixture.harness.image()->copy();

    fixture.select(QRect(10, 10, 4, 4));
    fixture.key(Qt::Key_Right);
    fixture.key(Qt::Key_Escape);
    QCOMPARE(fixture.stack()->count(), 2);

    // The modification started from the image's own pixels and not from the floating paste, so the
    // undo must stop after one command even though a paste comes right before it on the stack.
    fixture.canvas()->undo();
    QCOMPARE(fixture.stack()->index(), 1);
    QVERIFY(sameBytes(*fixture.harness.image(), afterPaste));
}

void tst_CanvasSelection::redoOfFlippedPasteKeepsTheFlip()
{
    SelectionFixture fixture;
    const QImage before = fixture.harness.image()->copy();
    QImage pasted = ImageUtils::filledImage(QSize(4, 2), QColor(Qt::red));
    // Without this odd pixel a flip of the plain red image couldn't be seen. Flipped, it moves
    // from (0, 0) to (3, 0).
    pasted.setPixelColor(0, 0, QColor(0, 255, 0, 100));
    QGuiApplication::clipboard()->setImage(pasted);
    fixture.canvas()->paste();
    fixture.canvas()->flipSelection(Qt::Horizontal);
    // Commits the flipped paste, so that the redo below has to bring back the flipped pixels and
    // not those from the clipboard.
    fixture.key(Qt::Key_Escape);
    const QImage after = fixture.harness.image()->copy();
    QCOMPARE(after.copy(QRect(0, 0, 4, 2)),
            ImageUtils::paintImageOntoPortionOfImage(
                    before, QRect(0, 0, 4, 2), pasted.mirrored(true, false))
                    .copy(QRect(0, 0, 4, 2)));

    fixture.canvas()->undo();
    QVERIFY(sameBytes(*fixture.harness.image(), before));
    fixture.canvas()->redo();
    QVERIFY(sameBytes(*fixture.harness.image(), after));
}

void tst_CanvasSelection::selectAllThenMoveTargetsTheWholeImage()
{
    SelectionFixture fixture;
    const QImage before = fixture.harness.image()->copy();
    fixture.canvas()->setTool(ImageCanvas::PenTool);
    fixture.canvas()->selectAll();
    QCOMPARE(fixture.canvas()->tool(), ImageCanvas::SelectionTool);
    QCOMPARE(fixture.canvas()->selectionArea(), QRect(0, 0, 30, 20));

    // A move that can't leave the image still confirms the whole image where it was.
    fixture.key(Qt::Key_Left);
    QVERIFY(fixture.canvas()->hasModifiedSelection());
    fixture.key(Qt::Key_Escape);
    QVERIFY(sameBytes(*fixture.harness.image(), before));
    QCOMPARE(fixture.stack()->count(), 1);

    // An adjustment of everything lands on everything.
    fixture.canvas()->selectAll();
    fixture.canvas()->beginModifyingSelectionHsl();
    fixture.canvas()->modifySelectionHsl(0, 0, 0.2);
    fixture.canvas()->endModifyingSelectionHsl(ImageCanvas::CommitAdjustment);
    fixture.key(Qt::Key_Escape);
    QImage expected = before.copy();
    // Runs the same function over a copy of the whole image, so an adjustment that reached only
    // part of the area would differ.
    ImageUtils::modifyHsl(expected, 0, 0, 0.2, 0, AlphaAdjustment::DefaultAlphaAdjustment);
    QVERIFY(sameBytes(*fixture.harness.image(), expected));
}

void tst_CanvasSelection::deleteErasesAreaOrWholeImage()
{
    SelectionFixture fixture;
    const QImage before = fixture.harness.image()->copy();
    fixture.select(QRect(2, 3, 4, 5));
    // With a selection only its area is erased, and the selection goes away with it.
    fixture.canvas()->deleteSelectionOrContents();
    QVERIFY(!fixture.canvas()->hasSelection());
    QCOMPARE(fixture.stack()->undoText(), QStringLiteral("DeleteSelection"));
    QVERIFY(sameBytes(
            *fixture.harness.image(), ImageUtils::erasePortionOfImage(before, QRect(2, 3, 4, 5))));
    fixture.canvas()->undo();
    QVERIFY(sameBytes(*fixture.harness.image(), before));

    // Without a selection the same call clears the whole image, again as a step that can be
    // undone.
    fixture.canvas()->deleteSelectionOrContents();
    QVERIFY(sameBytes(
            *fixture.harness.image(), ImageUtils::filledImage(QSize(30, 20), Qt::transparent)));
    fixture.canvas()->undo();
    QVERIFY(sameBytes(*fixture.harness.image(), before));
}

void tst_CanvasSelection::coloursToSwatchAreLimited()
{
    CanvasHarness<> harness{QSize(200, 120)};
    ImageCanvas *canvas = harness.canvas;
    QSignalSpy errors(canvas, &ImageCanvas::errorOccurred);
    // Attaches an image of the given size with exactly colourCount different colours and selects
    // all of it. The running pixel number modulo the count becomes the red value, so the count has
    // to stay at or below 256.
    const auto selectAllOf = [&](const QSize &size, int colourCount) {
        // Takes the previous round's project off the canvas before the next one is attached.
        canvas->setProject(nullptr);
        harness.attachImageProject(size);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                harness.image()->setPixelColor(
                        x, y, QColor((x + y * size.width()) % colourCount, 0, 0));
        canvas->selectAll();
    };
    ProbabilitySwatch *swatch = canvas->texturedFillParameters()->swatch();
    const int coloursBefore = swatch->colours().size();

    // One row too many but only two colours, so the error can come from the size limit alone.
    selectAllOf(QSize(256, 257), 2);
    canvas->addSelectedColoursToTexturedFillSwatch();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.last().first().toString(),
            QStringLiteral("Too many pixels selected: 256x257 exceeds limit of 256/256."));

    // The size is now exactly at its limit and allowed, which leaves the 101st colour as the
    // reason for the refusal.
    selectAllOf(QSize(256, 256), 101);
    canvas->addSelectedColoursToTexturedFillSwatch();
    QCOMPARE(errors.size(), 2);
    QCOMPARE(errors.last().first().toString(),
            QStringLiteral("Too many unique colours selected: the maximum is 100 colours."));
    // A refused call must not leave part of the colours behind in the swatch.
    QCOMPARE(swatch->colours().size(), coloursBefore);

    // The limit itself is still allowed: 100 colours raise no error and add 100 entries.
    selectAllOf(QSize(256, 256), 100);
    canvas->addSelectedColoursToTexturedFillSwatch();
    QCOMPARE(errors.size(), 2);
    QCOMPARE(swatch->colours().size(), coloursBefore + 100);
}

// The step grows with the distance of the cursor from the edge: 10 pixels outside pan by 6 and 3
// pixels outside by 1. The last column holds the action that has to end the panning.
void tst_CanvasSelection::edgePanStepsAndStops_data()
{
    QTest::addColumn<int>("cursorX");
    QTest::addColumn<int>("expectedStep");
    QTest::addColumn<std::function<void(SelectionFixture &)>>("stop");

    const auto release = std::function(
            [](SelectionFixture &fixture) { fixture.harness.release(QPoint(-10, 50)); });
    QTest::newRow("10 left, release") << -10 << 6 << release;
    QTest::newRow("3 left, release") << -3 << 1 << release;
    // In this row and the ones after it the mouse button is still down, so the panning has to end
    // without a release.
    QTest::newRow("escape") << -10 << 6 << std::function([](SelectionFixture &fixture) {
        fixture.key(Qt::Key_Escape);
    });
    QTest::newRow("tool change") << -10 << 6 << std::function([](SelectionFixture &fixture) {
        fixture.canvas()->setTool(ImageCanvas::PenTool);
    });
    QTest::newRow("project change") << -10 << 6 << std::function([](SelectionFixture &fixture) {
        fixture.canvas()->setProject(nullptr);
    });
}

void tst_CanvasSelection::edgePanStepsAndStops()
{
    QFETCH(int, cursorX);
    QFETCH(int, expectedStep);
    QFETCH(std::function<void(SelectionFixture &)>, stop);

    SelectionFixture fixture;
    // At zoom 1 and offset 60 the image begins well inside the window, so the press at (70, 30)
    // hits image pixel (10, 10).
    fixture.harness.setView(1, QPoint(60, 20));
    // The pane belongs to the canvas and not to the project, so its offset can still be read after
    // the row that takes the project away.
    CanvasPane *pane = fixture.canvas()->firstPane();
    fixture.harness.move(QPoint(70, 30));
    fixture.harness.press(QPoint(70, 30));
    fixture.harness.move(QPoint(80, 40));
    QVERIFY(fixture.canvas()->hasSelection());

    // The first move past the edge pans at once and starts the timer; further moves don't pan.
    fixture.harness.move(QPoint(cursorX, 50));
    // Leaving on the left moves the image to the right, towards the cursor, so the x offset grows:
    // 60 + 6 = 66 in the first row.
    QCOMPARE(pane->integerOffset(), QPoint(60 + expectedStep, 20));
    fixture.harness.move(QPoint(cursorX, 50));
    QCOMPARE(pane->integerOffset(), QPoint(60 + expectedStep, 20));
    // The second step comes from the timer, without a mouse event. The check uses >= because more
    // than one step may pass between two looks at the offset.
    QTRY_VERIFY(pane->integerOffset().x() >= 60 + 2 * expectedStep);

    stop(fixture);
    const QPoint stopped = pane->integerOffset();
    // Waits for steps that may still be pending: a timer left running would move the offset during
    // this time.
    QTest::qWait(200);
    QCOMPARE(pane->integerOffset(), stopped);
}

void tst_CanvasSelection::layeredSelectionWorksOnItsLayer()
{
    LayeredSelectionFixture fixture;
    LayeredImageProject *project = fixture.project.get();
    CanvasHarness<LayeredImageCanvas> &harness = fixture.harness;
    const QImage top = project->layerAt(0)->image()->copy();
    const QImage bottom = project->layerAt(1)->image()->copy();
    harness.setView(4, QPoint(20, 10));
    harness.canvas->setTool(ImageCanvas::SelectionTool);
    // Set before the press, because the selection works on the layer that is current when it is
    // drawn.
    project->setCurrentLayerIndex(1);

    harness.press(QPoint(20 + 8, 10 + 8));
    // Distances of 8 and 24 item pixels at zoom 4 are scene positions 2 and 6, which gives the 4 x
    // 4 area checked below.
    harness.move(QPoint(20 + 24, 10 + 24));
    harness.release(QPoint(20 + 24, 10 + 24));
    QCOMPARE(harness.canvas->selectionArea(), QRect(2, 2, 4, 4));
    harness.canvas->rotateSelection(90);
    harness.canvas->beginModifyingSelectionHsl();
    harness.canvas->modifySelectionHsl(0, 0, 0, -0.5, ImageCanvas::DefaultAlphaAdjustment);
    harness.canvas->endModifyingSelectionHsl(ImageCanvas::CommitAdjustment);
    // The rotation and the opacity change both float so far, so even the selected layer still has
    // its old bytes.
    QVERIFY(sameBytes(*project->layerAt(1)->image(), bottom));
    harness.canvas->finaliseSelection();
    QVERIFY(!sameBytes(*project->layerAt(1)->image(), bottom));
    QVERIFY(sameBytes(*project->layerAt(0)->image(), top));
    const QImage afterBottom = project->layerAt(1)->image()->copy();

    // Undone and redone with another layer current: the commands keep to their layer.
    project->setCurrentLayerIndex(0);
    // One undo takes back the rotation and the opacity change together.
    harness.canvas->undo();
    QVERIFY(sameBytes(*project->layerAt(1)->image(), bottom));
    QVERIFY(sameBytes(*project->layerAt(0)->image(), top));
    harness.canvas->redo();
    QVERIFY(sameBytes(*project->layerAt(1)->image(), afterBottom));
    QVERIFY(sameBytes(*project->layerAt(0)->image(), top));
}

void tst_CanvasSelection::flipUndoGoesToTheFlippedLayer()
{
    LayeredSelectionFixture fixture;
    LayeredImageProject *project = fixture.project.get();
    CanvasHarness<LayeredImageCanvas> &harness = fixture.harness;
    const QImage top = project->layerAt(0)->image()->copy();
    const QImage bottom = project->layerAt(1)->image()->copy();
    project->setCurrentLayerIndex(1);
    harness.canvas->selectAll();
    // Nothing floats before the flip, so it is written to the layer at once and needs no settling.
    harness.canvas->flipSelection(Qt::Horizontal);
    QVERIFY(sameBytes(*project->layerAt(1)->image(), bottom.mirrored(true, false)));

    // Changing the layer also drops the selection, so the undo that follows reaches the flip's
    // command.
    project->setCurrentLayerIndex(0);
    harness.canvas->undo();
    QVERIFY(sameBytes(*project->layerAt(1)->image(), bottom));
    QVERIFY(sameBytes(*project->layerAt(0)->image(), top));
}

void tst_CanvasSelection::changingLayerSettlesSelection()
{
    LayeredSelectionFixture fixture;
    LayeredImageProject *project = fixture.project.get();
    CanvasHarness<LayeredImageCanvas> &harness = fixture.harness;
    const QImage top = project->layerAt(0)->image()->copy();
    harness.canvas->selectAll();
    harness.canvas->rotateSelection(180);
    // The commit has to go to the layer that is being left: the turned pixels belong to layer 0,
    // although layer 1 becomes current.
    project->setCurrentLayerIndex(1);
    QVERIFY(!harness.canvas->hasSelection());
    QVERIFY(sameBytes(*project->layerAt(0)->image(), top.mirrored(true, true)));
    QCOMPARE(project->undoStack()->undoText(), QStringLiteral("ModifySelection"));

    // A plain selection is only dropped.
    const int count = project->undoStack()->count();
    harness.canvas->selectAll();
    project->setCurrentLayerIndex(0);
    QVERIFY(!harness.canvas->hasSelection());
    QCOMPARE(project->undoStack()->count(), count);
}

void tst_CanvasSelection::redoThroughCanvasWithFloatingSelection()
{
    LayeredSelectionFixture fixture;
    LayeredImageProject *project = fixture.project.get();
    CanvasHarness<LayeredImageCanvas> &harness = fixture.harness;
    project->addNewLayer();
    QCOMPARE(project->layerCount(), 3);
    // Leaves the addition of the layer as a step that could be redone.
    harness.canvas->undo();
    QCOMPARE(project->layerCount(), 2);

    // Redoing the layer's addition changes the current layer; the floating selection is
    // committed before the redo starts, never from inside it.
    harness.canvas->selectAll();
    harness.canvas->rotateSelection(180);
    // Committing the floating selection pushes a command, and QUndoStack discards undone commands
    // on a push. The layer's addition is gone by the time the redo runs, so nothing is left to
    // redo and the index equals the count.
    harness.canvas->redo();
    QVERIFY(!harness.canvas->hasSelection());
    QCOMPARE(project->undoStack()->undoText(), QStringLiteral("ModifySelection"));
    QCOMPARE(project->undoStack()->index(), project->undoStack()->count());
    harness.canvas->undo();
    harness.canvas->undo();
    QCOMPARE(project->undoStack()->index(), 0);
}

void tst_CanvasSelection::selectionItemOutlinesTheArea()
{
    SelectionFixture fixture;
    // The larger zoom makes one image pixel 8 item pixels wide, enough to tell the outline from
    // the inside.
    fixture.harness.setView(8, QPoint(16, 8));
    // Declared after the fixture, so it is destroyed before the window and the canvas it refers
    // to.
    SelectionItem item(fixture.harness.window.contentItem());
    item.setSize(QSizeF(200, 120));
    item.setCanvas(fixture.canvas());
    item.setPane(fixture.canvas()->firstPane());
    item.setPaneIndex(0);
    QVERIFY(!item.isVisible());

    // The press is at scene point (3.25, 2.25) and the release at (4.125, 3.125). The side of
    // 0.875 rounds to 1, so a single pixel is selected.
    fixture.harness.press(QPoint(16 + 3 * 8 + 2, 8 + 2 * 8 + 2));
    fixture.harness.move(QPoint(16 + 4 * 8 + 1, 8 + 3 * 8 + 1));
    fixture.harness.release(QPoint(16 + 4 * 8 + 1, 8 + 3 * 8 + 1));
    QCOMPARE(fixture.canvas()->selectionArea(), QRect(3, 2, 1, 1));
    QVERIFY(item.isVisible());

    // Paints into an empty transparent image and not into the window, so any pixel with alpha
    // comes from the marquee.
    const auto painted = [&item] {
        QImage image(200, 120, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        item.paint(&painter);
        return image;
    };
    // An 8 x 8 dashed square on the pixel's outermost item pixels.
    QImage image = painted();
    const QRect square(16 + 3 * 8, 8 + 2 * 8, 8, 8);
    // The outline is dashed and has gaps, so the checks use points that lie on a dash and not the
    // corners.
    QVERIFY(image.pixelColor(square.topLeft() + QPoint(2, 0)).alpha() > 0);
    QVERIFY(image.pixelColor(square.bottomRight() - QPoint(0, 3)).alpha() > 0);
    QCOMPARE(image.pixelColor(square.center()).alpha(), 0);
    // The marquee must stay within the selected pixel's own square and not spill over to its
    // neighbours.
    QCOMPARE(image.pixelColor(square.topLeft() - QPoint(1, 1)).alpha(), 0);
    QCOMPARE(image.pixelColor(square.bottomRight() + QPoint(1, 1)).alpha(), 0);

    // Scrolling moves the marquee with the image.
    fixture.canvas()->firstPane()->setIntegerOffset(QPoint(40, 8));
    image = painted();
    // The offset grows from 16 to 40, so the dash 2 pixels from the corner now lies at 24 + 2 =
    // 26. The square is only 8 wide, so its old place has to be empty.
    QVERIFY(image.pixelColor(square.topLeft() + QPoint(26, 0)).alpha() > 0);
    QCOMPARE(image.pixelColor(square.topLeft() + QPoint(2, 0)).alpha(), 0);

    fixture.key(Qt::Key_Escape);
    QVERIFY(!item.isVisible());
}

// In split screen a selection dragged from the first pane over the split keeps measuring in the
// first pane: the area grows with the cursor instead of jumping by the first pane's width.
void tst_CanvasSelection::dragAcrossTheSplitStaysInItsPane()
{
    SelectionFixture fixture;
    ImageCanvas *canvas = fixture.canvas();
    canvas->setSplitScreen(true);
    fixture.harness.setView(4, QPoint(20, 10));
    // The 200 pixel wide canvas is split in the middle, so the second pane begins at item x 100.
    QCOMPARE(canvas->paneX(1), 100);

    // From item x 80 to item x 120, which lies in the second pane.
    fixture.drag(QPointF(15, 5), QPointF(25, 10));
    QCOMPARE(canvas->currentPane(), canvas->firstPane());
    // Measured with the first pane's offset, item x 120 is (120 - 20) / 4 = 25.
    QCOMPARE(canvas->cursorSceneX(), 25);
    QCOMPARE(canvas->selectionArea(), QRect(15, 5, 10, 5));
}

// Confirming commits a changed selection as its one undo step; a selection that nothing changed
// has nothing to commit and stays.
void tst_CanvasSelection::confirmingCommitsOnlyAModifiedSelection()
{
    SelectionFixture fixture;
    const QImage before = fixture.harness.image()->copy();
    fixture.select(QRect(2, 2, 4, 4));
    // Announces the warning that the next call has to print. The test also fails if the warning
    // doesn't come.
    QTest::ignoreMessage(QtWarningMsg, "There is no modified selection to confirm");
    fixture.canvas()->confirmSelectionModification();
    QVERIFY(fixture.canvas()->hasSelection());
    QCOMPARE(fixture.stack()->count(), 0);

    // One step to the right turns the same selection into a modified one, so the second
    // confirmation has something to commit.
    fixture.key(Qt::Key_Right);
    fixture.canvas()->confirmSelectionModification();
    QVERIFY(!fixture.canvas()->hasSelection());
    QVERIFY(!fixture.canvas()->hasModifiedSelection());
    QCOMPARE(fixture.stack()->count(), 1);
    QCOMPARE(fixture.stack()->undoText(), QStringLiteral("ModifySelection"));
    // The pixel from (2, 2) lands on (3, 2), which belonged to the lifted area and is transparent
    // by then, so blending leaves its value unchanged.
    QCOMPARE(fixture.harness.image()->pixel(3, 2), before.pixel(2, 2));
}

VEXLO_TEST_MAIN(tst_CanvasSelection)

#include "tst_canvasselection.moc"
