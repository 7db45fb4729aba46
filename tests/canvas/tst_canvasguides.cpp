/*
 * Drives an image canvas with simulated mouse input and checks what becomes of its guides, their
 * undo steps and the cursor. A typical test attaches a project to a harness, settles zoom, offset
 * and split, lays out rulers with PaneRulers, then turns scene pixels into canvas points with
 * itemPointForPixel. The rulers copy the pane geometry when they are built, so any split has to
 * come first. Guides put straight into the project leave the undo stack empty, which lets the
 * tests count the steps that the mouse causes. The painting tests need no canvas: they paint a
 * lone ruler into an image and read its pixels.
 */
#include "canvas/ruler.h"
#include "canvasharness.h"
#include "projects/layeredimageproject.h"
#include "testregistry.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <cmath>

namespace {

// The four rulers laid over the panes as the pane repeater lays them, found by the canvas.
struct PaneRulers
{
    // Reads the panes' positions and widths once, so the split and the canvas size have to be
    // settled before this runs. A canvas can take only one PaneRulers, because findRulers refuses
    // to run again once it has found its rulers.
    explicit PaneRulers(ImageCanvas *canvas)
    {
        // Both panes get their rulers whether or not the screen is split, so the indices used
        // below hold in either case.
        for (int pane = 0; pane < 2; ++pane) {
            const int x = canvas->paneX(pane);
            const int width = canvas->paneWidth(pane);
            auto *horizontal = new Ruler(canvas);
            horizontal->setOrientation(Qt::Horizontal);
            horizontal->setPosition(QPointF(x, 0));
            horizontal->setSize(QSizeF(width, 20));
            auto *vertical = new Ruler(canvas);
            vertical->setOrientation(Qt::Vertical);
            vertical->setPosition(QPointF(x, 0));
            vertical->setSize(QSizeF(20, canvas->height()));
            // Appended in pairs, horizontal first: pane 0 fills indices 0 and 1, pane 1 fills 2
            // and 3. The two accessors below count on this order.
            rulers << horizontal << vertical;
        }
        // Has to come after the loop: with no rulers in place it only warns, as findRulersOnlyOnce
        // shows.
        canvas->guides()->findRulers();
    }

    Ruler *horizontal(int pane) const { return rulers.at(pane * 2); }
    Ruler *vertical(int pane) const { return rulers.at(pane * 2 + 1); }

    // Plain pointers to items parented to the canvas. This struct deletes none of them, and they
    // must not be used once the canvas is gone.
    QList<Ruler *> rulers;
};

// The item point over scene pixel (x, y) of the pane, nudged into the pixel.
QPoint itemPointForPixel(ImageCanvas *canvas, int paneIndex, int x, int y)
{
    // Half a zoom step moves the point to the middle of the enlarged pixel, away from its
    // neighbours. With zoom 5, offset (33, 27) and pixel (9, 7) in a pane that starts at 0, the
    // result is (33 + 45 + 2, 27 + 35 + 2) = (80, 64). At zoom 1 the half is 0.
    const CanvasPane *pane = canvas->paneAt(paneIndex);
    const int zoom = pane->integerZoomLevel();
    return QPoint(canvas->paneX(paneIndex), 0) + pane->integerOffset()
            + QPoint(x * zoom + zoom / 2, y * zoom + zoom / 2);
}

// A point on the ruler, clear of the other ruler of its pane.
QPoint pointOnRuler(const Ruler *ruler)
{
    // Takes the far end of the ruler, since the two rulers of a pane overlap in their first 20 by
    // 20 pixels. A vertical ruler 200 high gives (10, 195) in its own coordinates; mapToItem then
    // turns that into canvas coordinates, which brings in the pane's x.
    const QPointF local = ruler->orientation() == Qt::Horizontal ? QPointF(ruler->width() - 5, 10)
                                                                 : QPointF(10, ruler->height() - 5);
    return ruler->mapToItem(ruler->parentItem(), local).toPoint();
}

// Calls paint directly, so no window has to be shown. Ruler and image get the same size, so an
// image pixel is also a point in the ruler's own coordinates.
QImage paintedRuler(Ruler &ruler, const QSize &size)
{
    ruler.setSize(QSizeF(size));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A pixel that paint leaves untouched stays magenta, so it can't pass for the ruler's
    // background.
    image.fill(Qt::magenta);
    QPainter painter(&image);
    ruler.paint(&painter);
    return image;
}

} // namespace

// Rulers along the panes, and guides pulled out of them, moved, dropped back to delete them and
// added as a grid: each change one undo step, and saved with the document.
class tst_CanvasGuides : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it
    // fills the table for the slot of the same name, which then runs once per row.
    void dragOutOfRuler_data();
    void dragOutOfRuler();
    void moveAndDeleteGuide_data();
    void moveAndDeleteGuide();
    void guideDroppedOnTheOtherRulerOrInPlaceStays();
    void grabbingDistance_data();
    void grabbingDistance();
    void horizontalGuideWinsAndFirstInListWins();
    void lockedOrHiddenGuidesCannotBeGrabbed_data();
    void lockedOrHiddenGuidesCannotBeGrabbed();
    void cursorShapeOverGuidesAndRulers();
    void cursorShapeOnEntering_data();
    void cursorShapeOnEntering();
    void addNewGuidesAndRemoveAll();
    void guidesAreSavedWithTheDocument();
    void rulerAtCursorPos();
    void findRulersOnlyOnce();
    void rulerPainting_data();
    void rulerPainting();
    void rulerCorner();
};

void tst_CanvasGuides::dragOutOfRuler_data()
{
    QTest::addColumn<int>("paneIndex");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<Qt::Orientation>("orientation");

    // Two panes, two zooms and two orientations give eight rows, so a mistake in a pane's origin
    // or in the scaling shows up under its own row name.
    for (int pane : {0, 1}) {
        for (int zoom : {1, 5}) {
            for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
                QTest::addRow("pane %d, zoom %d, %s", pane, zoom,
                        orientation == Qt::Horizontal ? "horizontal" : "vertical")
                        << pane << zoom << orientation;
            }
        }
    }
}

void tst_CanvasGuides::dragOutOfRuler()
{
    QFETCH(int, paneIndex);
    QFETCH(int, zoom);
    QFETCH(Qt::Orientation, orientation);

    // An odd width, so that the second pane starts half a pixel off the middle.
    CanvasHarness harness(QSize(301, 200));
    harness.attachImageProject(QSize(20, 20));
    // Split only for the rows of the second pane, and before PaneRulers reads the pane geometry.
    harness.canvas->setSplitScreen(paneIndex == 1);
    CanvasPane *pane = harness.canvas->paneAt(paneIndex);
    pane->setZoomLevel(zoom);
    // Keeps the target clear of the rulers, which cover the first 20 pixels each way. Even at zoom
    // 1, pixel (9, 7) lies at (42, 34) within the pane; on a ruler the release would add no guide.
    pane->setIntegerOffset(QPoint(33, 27));
    const PaneRulers rulers(harness.canvas);
    Ruler *ruler = orientation == Qt::Horizontal ? rulers.horizontal(paneIndex)
                                                 : rulers.vertical(paneIndex);
    QSignalSpy pressedRulerChanged(harness.canvas, &ImageCanvas::pressedRulerChanged);

    harness.press(pointOnRuler(ruler));
    QCOMPARE(harness.canvas->pressedRuler(), ruler);
    harness.move(itemPointForPixel(harness.canvas, paneIndex, 9, 7));
    harness.release(itemPointForPixel(harness.canvas, paneIndex, 9, 7));
    QCOMPARE(harness.canvas->pressedRuler(), nullptr);
    // One change when the ruler is pressed and one when it is let go; the move between them adds
    // none.
    QCOMPARE(pressedRulerChanged.size(), 2);

    // A horizontal guide stores a y and a vertical one an x, so the same release at pixel (9, 7)
    // gives 7 or 9.
    const Guide expected(orientation == Qt::Horizontal ? 7 : 9, orientation);
    QCOMPARE(harness.project->guides(), QList<Guide>{expected});
    QUndoStack *stack = harness.project->undoStack();
    QCOMPARE(undoTexts(stack), QStringList{QStringLiteral("AddGuide")});
    // No pixel was drawn on the way.
    QCOMPARE(harness.image()->pixelColor(9, 7), QColor(Qt::transparent));

    // The same guide again adds nothing.
    harness.press(pointOnRuler(ruler));
    // This time the test sends no move of its own: the point of release is enough to settle where
    // the guide would go.
    harness.release(itemPointForPixel(harness.canvas, paneIndex, 9, 7));
    QCOMPARE(stack->count(), 1);

    // Undo and redo only step through the stack and leave its count at 1, which the last check
    // below relies on.
    stack->undo();
    QVERIFY(harness.project->guides().isEmpty());
    stack->redo();
    QCOMPARE(harness.project->guides(), QList<Guide>{expected});

    // Dropped back onto a ruler, a guide being pulled out is not added.
    harness.press(pointOnRuler(ruler));
    // The drop goes to the vertical ruler in all rows. In the horizontal ones that is not the
    // ruler the guide came from, and still no guide is added.
    harness.release(pointOnRuler(rulers.vertical(paneIndex)));
    QCOMPARE(stack->count(), 1);
    QCOMPARE(harness.canvas->pressedRuler(), nullptr);
}

void tst_CanvasGuides::moveAndDeleteGuide_data()
{
    QTest::addColumn<int>("paneIndex");
    QTest::addColumn<int>("zoom");

    QTest::newRow("first pane, zoom 1") << 0 << 1;
    QTest::newRow("first pane, zoom 5") << 0 << 5;
    QTest::newRow("second pane, zoom 1") << 1 << 1;
    QTest::newRow("second pane, zoom 5") << 1 << 5;
}

void tst_CanvasGuides::moveAndDeleteGuide()
{
    QFETCH(int, paneIndex);
    QFETCH(int, zoom);

    CanvasHarness harness(QSize(301, 200));
    harness.attachImageProject(QSize(20, 20));
    harness.canvas->setSplitScreen(paneIndex == 1);
    CanvasPane *pane = harness.canvas->paneAt(paneIndex);
    pane->setZoomLevel(zoom);
    pane->setIntegerOffset(QPoint(41, 29));
    const PaneRulers rulers(harness.canvas);
    // Added through the project and not through the canvas, so no undo step exists yet and the
    // lists of undo texts below hold just what the drags push. Index 0 is the horizontal guide and
    // index 1 the vertical one.
    harness.project->addGuides({Guide(5, Qt::Horizontal), Guide(3, Qt::Vertical)});
    QUndoStack *stack = harness.project->undoStack();
    QSignalSpy dragged(harness.canvas, &ImageCanvas::existingGuideDragged);

    // Move the horizontal guide from 5 to 12; it follows the cursor before the release.
    harness.press(itemPointForPixel(harness.canvas, paneIndex, 10, 5));
    // Row 5 is on the horizontal guide, while column 10 is seven pixels from the vertical guide at
    // 3, so only index 0 is within reach.
    QCOMPARE(harness.canvas->pressedGuideIndex(), 0);
    harness.move(itemPointForPixel(harness.canvas, paneIndex, 10, 12));
    QVERIFY(dragged.size() >= 1);
    QCOMPARE(dragged.last().at(0).toInt(), 0);
    // The project keeps the old position for as long as the button is down. The drag is announced
    // by the signal alone, and the release makes the change and its undo step.
    QCOMPARE(harness.project->guides().at(0).position(), 5);
    harness.release(itemPointForPixel(harness.canvas, paneIndex, 10, 12));
    QCOMPARE(harness.canvas->pressedGuideIndex(), -1);
    QCOMPARE(harness.project->guides(),
            (QList<Guide>{Guide(12, Qt::Horizontal), Guide(3, Qt::Vertical)}));
    QCOMPARE(undoTexts(stack), QStringList{QStringLiteral("MoveGuide")});

    stack->undo();
    QCOMPARE(harness.project->guides().at(0), Guide(5, Qt::Horizontal));
    stack->redo();
    QCOMPARE(harness.project->guides().at(0), Guide(12, Qt::Horizontal));

    // Drag the vertical guide about and drop it onto the vertical ruler: deleted in one step.
    harness.press(itemPointForPixel(harness.canvas, paneIndex, 3, 15));
    // The press at (3, 15) is three rows from the horizontal guide, now at 12, so it takes the
    // vertical one. The stop at 8 leaves no trace: the undo below brings the guide back at 3.
    harness.move(itemPointForPixel(harness.canvas, paneIndex, 8, 15));
    harness.move(pointOnRuler(rulers.vertical(paneIndex)));
    harness.release(pointOnRuler(rulers.vertical(paneIndex)));
    QCOMPARE(harness.project->guides(), QList<Guide>{Guide(12, Qt::Horizontal)});
    QCOMPARE(undoTexts(stack),
            (QStringList{QStringLiteral("MoveGuide"), QStringLiteral("DeleteGuide")}));

    stack->undo();
    // The lists are compared in order, so undoing the deletion has to put the guide back at index
    // 1, behind the horizontal one.
    QCOMPARE(harness.project->guides(),
            (QList<Guide>{Guide(12, Qt::Horizontal), Guide(3, Qt::Vertical)}));
    stack->redo();
    QCOMPARE(harness.project->guides(), QList<Guide>{Guide(12, Qt::Horizontal)});
}

// The vertical ruler deletes a vertical guide in moveAndDeleteGuide. A horizontal guide dropped
// there is neither deleted nor moved, and no undo step is pushed.
void tst_CanvasGuides::guideDroppedOnTheOtherRulerOrInPlaceStays()
{
    CanvasHarness harness(QSize(300, 200));
    harness.attachImageProject(QSize(20, 20));
    harness.setView(4, QPoint(40, 40));
    const PaneRulers rulers(harness.canvas);
    harness.project->addGuides({Guide(5, Qt::Horizontal)});
    QSignalSpy dragged(harness.canvas, &ImageCanvas::existingGuideDragged);

    harness.press(itemPointForPixel(harness.canvas, 0, 10, 5));
    harness.move(itemPointForPixel(harness.canvas, 0, 10, 9));
    // On a canvas 200 high this point has y 195, which is scene row (195 - 40) / 4 = 38. The guide
    // has to return to 5 and not take over that row.
    harness.release(pointOnRuler(rulers.vertical(0)));
    QCOMPARE(harness.project->guides(), QList<Guide>{Guide(5, Qt::Horizontal)});
    QCOMPARE(harness.project->undoStack()->count(), 0);
    // The guide model is told to show the stored position again.
    QCOMPARE(dragged.last().at(0).toInt(), 0);
    QCOMPARE(harness.canvas->pressedGuideIndex(), -1);

    // Picked up and put down where it was: nothing to undo.
    harness.press(itemPointForPixel(harness.canvas, 0, 10, 5));
    harness.move(itemPointForPixel(harness.canvas, 0, 10, 9));
    // The guide has been away at 9 by now, so it is the place of release compared with the stored
    // position that decides whether there is a step to push, not whether the mouse moved.
    harness.move(itemPointForPixel(harness.canvas, 0, 10, 5));
    harness.release(itemPointForPixel(harness.canvas, 0, 10, 5));
    QCOMPARE(harness.project->guides(), QList<Guide>{Guide(5, Qt::Horizontal)});
    QCOMPARE(harness.project->undoStack()->count(), 0);
}

void tst_CanvasGuides::grabbingDistance_data()
{
    QTest::addColumn<qreal>("sceneX");
    QTest::addColumn<bool>("grabbed");

    // The guide is at 10 and the reach is one whole pixel. 8.99 truncates to 8, two away, while
    // 11.99 truncates to 11, one away. So the real positions that grab run from 9 up to, but not
    // including, 12.
    QTest::newRow("8.99") << 8.99 << false;
    QTest::newRow("9") << 9.0 << true;
    QTest::newRow("10") << 10.0 << true;
    QTest::newRow("11.99") << 11.99 << true;
    QTest::newRow("12") << 12.0 << false;
}

// Asks the guide lookup directly, without mouse or rulers, so that fractional positions can be
// tried.
void tst_CanvasGuides::grabbingDistance()
{
    QFETCH(qreal, sceneX);
    QFETCH(bool, grabbed);

    CanvasHarness harness;
    harness.attachImageProject(QSize(20, 20));
    harness.project->addGuides({Guide(10, Qt::Vertical)});
    // Grabbing looks at whole scene pixels: the cursor's real position is truncated first.
    const QPair<int, int> indices = harness.canvas->guides()->guideIndicesClosestToScenePos(
            QPointF(std::trunc(sceneX), 3), 1);
    // The pair holds the index of a horizontal guide first and of a vertical one second, with -1
    // for none. The only guide here is vertical, so the first stays -1 in all rows.
    QCOMPARE(indices.first, -1);
    QCOMPARE(indices.second, grabbed ? 0 : -1);
}

void tst_CanvasGuides::horizontalGuideWinsAndFirstInListWins()
{
    CanvasHarness harness(QSize(300, 200));
    harness.attachImageProject(QSize(20, 20));
    harness.setView(4, QPoint(40, 40));
    const PaneRulers rulers(harness.canvas);
    // The vertical guide comes first in the list on purpose. At the crossing (7, 5) both are hit,
    // and index 1 shows that orientation counts before list order.
    harness.project->addGuides({Guide(7, Qt::Vertical), Guide(5, Qt::Horizontal)});

    harness.press(itemPointForPixel(harness.canvas, 0, 7, 5));
    QCOMPARE(harness.canvas->pressedGuideIndex(), 1);
    harness.release(itemPointForPixel(harness.canvas, 0, 7, 5));

    harness.project->addGuides({Guide(10, Qt::Horizontal), Guide(11, Qt::Horizontal)});
    // Row 11 is exactly on the guide at index 3 and one row off the guide at index 2. Both are
    // within the distance of 1, and the earlier one is returned, not the nearer one.
    QCOMPARE(harness.canvas->guides()->guideIndicesClosestToScenePos(QPointF(15, 11), 1).first, 2);

    // The positions that selections snap to, per orientation.
    QCOMPARE(harness.canvas->guides()->guidePositions(Qt::Horizontal), (QList<int>{5, 10, 11}));
    QCOMPARE(harness.canvas->guides()->guidePositions(Qt::Vertical), QList<int>{7});
}

void tst_CanvasGuides::lockedOrHiddenGuidesCannotBeGrabbed_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("rulersVisible");
    QTest::addColumn<bool>("guidesVisible");

    // In each row a single flag stands in the way and the other two would allow grabbing, so each
    // flag is shown to be enough by itself.
    QTest::newRow("locked") << true << true << true;
    QTest::newRow("rulers hidden") << false << false << true;
    QTest::newRow("guides hidden") << false << true << false;
}

void tst_CanvasGuides::lockedOrHiddenGuidesCannotBeGrabbed()
{
    QFETCH(bool, locked);
    QFETCH(bool, rulersVisible);
    QFETCH(bool, guidesVisible);

    CanvasHarness harness(QSize(300, 200));
    harness.attachImageProject(QSize(20, 20));
    harness.setView(4, QPoint(40, 40));
    const PaneRulers rulers(harness.canvas);
    harness.project->addGuides({Guide(5, Qt::Horizontal)});
    harness.canvas->setGuidesLocked(locked);
    harness.canvas->setRulersVisible(rulersVisible);
    harness.canvas->setGuidesVisible(guidesVisible);
    // An eyedropper changes no pixels. A press that the guides turn down can therefore not leave a
    // drawing step on the undo stack and upset the count of 0 at the end.
    harness.canvas->setTool(ImageCanvas::EyeDropperTool);

    // The ruler items still exist when they are hidden, so the point can be worked out as before.
    // If this press took hold of the ruler, the release would add a guide at 9.
    harness.press(pointOnRuler(rulers.horizontal(0)));
    QCOMPARE(harness.canvas->pressedRuler(), nullptr);
    harness.release(itemPointForPixel(harness.canvas, 0, 10, 9));

    harness.press(itemPointForPixel(harness.canvas, 0, 10, 5));
    QCOMPARE(harness.canvas->pressedGuideIndex(), -1);
    // Had the guide been grabbed, this drag would take it from 5 to 9 and push an undo step.
    harness.move(itemPointForPixel(harness.canvas, 0, 10, 9));
    harness.release(itemPointForPixel(harness.canvas, 0, 10, 9));

    QCOMPARE(harness.project->guides(), QList<Guide>{Guide(5, Qt::Horizontal)});
    QCOMPARE(harness.project->undoStack()->count(), 0);
}

void tst_CanvasGuides::cursorShapeOverGuidesAndRulers()
{
    CanvasHarness harness(QSize(300, 200));
    harness.attachImageProject(QSize(20, 20));
    harness.setView(4, QPoint(40, 40));
    const PaneRulers rulers(harness.canvas);
    harness.project->addGuides({Guide(5, Qt::Horizontal)});

    // Over a guide the canvas shows a real cursor, an open hand that closes while the button is
    // down. Elsewhere on the image the cursor is blank.
    harness.move(itemPointForPixel(harness.canvas, 0, 10, 5));
    QVERIFY(!harness.canvas->hasBlankCursor());
    QCOMPARE(harness.canvas->cursor().shape(), Qt::OpenHandCursor);
    harness.press(itemPointForPixel(harness.canvas, 0, 10, 5));
    QCOMPARE(harness.canvas->cursor().shape(), Qt::ClosedHandCursor);
    harness.release(itemPointForPixel(harness.canvas, 0, 10, 5));

    harness.move(pointOnRuler(rulers.horizontal(0)));
    QVERIFY(!harness.canvas->hasBlankCursor());
    QCOMPARE(harness.canvas->cursor().shape(), Qt::ArrowCursor);

    harness.canvas->setGuidesLocked(true);
    harness.move(itemPointForPixel(harness.canvas, 0, 10, 5));
    // The pointer is back on the guide, but a locked guide can't be grabbed, so the spot counts as
    // plain image.
    QVERIFY(harness.canvas->hasBlankCursor());
}

void tst_CanvasGuides::cursorShapeOnEntering_data()
{
    // A blank cursor: the tool draws its own.
    QTest::addColumn<QString>("target");
    QTest::addColumn<Qt::CursorShape>("shape");

    QTest::newRow("guide") << QStringLiteral("guide") << Qt::OpenHandCursor;
    QTest::newRow("ruler") << QStringLiteral("ruler") << Qt::ArrowCursor;
    QTest::newRow("splitter") << QStringLiteral("splitter") << Qt::SplitHCursor;
    QTest::newRow("image") << QStringLiteral("image") << Qt::BlankCursor;
}

// The pointer entering the canvas straight onto something shows that thing's cursor at once: no
// move need follow the enter.
void tst_CanvasGuides::cursorShapeOnEntering()
{
    QFETCH(QString, target);
    QFETCH(Qt::CursorShape, shape);

    CanvasHarness harness(QSize(300, 200));
    harness.attachImageProject(QSize(20, 20));
    harness.setView(4, QPoint(40, 40));
    harness.canvas->setSplitScreen(true);
    // Gives the splitter a width and enables it, so that the pointer can hit it. At 32 pixels wide
    // it stays far from the points that the other rows use in the first pane.
    harness.canvas->splitter()->setWidth(32);
    harness.canvas->splitter()->setEnabled(true);
    const PaneRulers rulers(harness.canvas);
    harness.project->addGuides({Guide(5, Qt::Horizontal)});
    // The default is the target of the "image" row: canvas point (50, 102), beyond the 20-pixel
    // rulers and ten rows below the guide. The "splitter" target further down also lies on the
    // left edge of the second pane's vertical ruler, so that row expects the splitter to win.
    QPoint point = itemPointForPixel(harness.canvas, 0, 2, 15);
    if (target == QLatin1String("guide"))
        point = itemPointForPixel(harness.canvas, 0, 10, 5);
    else if (target == QLatin1String("ruler"))
        point = pointOnRuler(rulers.vertical(0));
    else if (target == QLatin1String("splitter"))
        point = QPoint(harness.canvas->paneX(1), 100);

    harness.enter(point);
    QVERIFY(harness.canvas->containsMouse());
    QCOMPARE(harness.canvas->hasBlankCursor(), shape == Qt::BlankCursor);
    // The blank row is settled by hasBlankCursor above; the shape is compared only where a visible
    // cursor is expected.
    if (shape != Qt::BlankCursor)
        QCOMPARE(harness.canvas->cursor().shape(), shape);
}

void tst_CanvasGuides::addNewGuidesAndRemoveAll()
{
    CanvasHarness harness;
    harness.attachImageProject(QSize(64, 64));
    QUndoStack *stack = harness.project->undoStack();

    // Nothing to delete is nothing to undo.
    harness.canvas->removeAllGuides();
    QCOMPARE(stack->count(), 0);

    // Called by name through the meta-object system, so the method must stay invokable with two
    // ints; QVERIFY fails if no such method is found. A spacing of 32 on a 64 by 64 image gives
    // one guide each way, at 32, and none on the edges 0 and 64.
    QVERIFY(QMetaObject::invokeMethod(
            harness.canvas, "addNewGuides", Q_ARG(int, 32), Q_ARG(int, 32)));
    QCOMPARE(harness.project->guides(),
            (QList<Guide>{Guide(32, Qt::Vertical), Guide(32, Qt::Horizontal)}));
    QCOMPARE(undoTexts(stack), QStringList{QStringLiteral("AddGuides")});
    QVERIFY(QMetaObject::invokeMethod(
            harness.canvas, "addNewGuides", Q_ARG(int, 32), Q_ARG(int, 32)));
    // Both guides exist already, so the second call pushes no step.
    QCOMPARE(stack->count(), 1);

    harness.canvas->removeAllGuides();
    QVERIFY(harness.project->guides().isEmpty());
    // Two guides go in a single step, so the one undo below brings both back.
    QCOMPARE(undoTexts(stack),
            (QStringList{QStringLiteral("AddGuides"), QStringLiteral("DeleteGuide")}));
    stack->undo();
    QCOMPARE(harness.project->guides().size(), 2);
}

void tst_CanvasGuides::guidesAreSavedWithTheDocument()
{
    // Declared before the harness and so destroyed after it, because the canvas is handed a
    // pointer to this project.
    LayeredImageProject project;
    CanvasHarness harness(QSize(300, 200));
    project.createNew(20, 20, true);
    harness.canvas->setProject(&project);
    harness.setView(5, QPoint(30, 30));
    const PaneRulers rulers(harness.canvas);

    harness.press(pointOnRuler(rulers.horizontal(0)));
    harness.release(itemPointForPixel(harness.canvas, 0, 4, 6));
    harness.press(pointOnRuler(rulers.vertical(0)));
    harness.release(itemPointForPixel(harness.canvas, 0, 11, 6));
    // In the order in which the guides were pulled out. The same list is compared again after
    // loading, so the file has to keep the order too.
    const QList<Guide> expected{Guide(6, Qt::Horizontal), Guide(11, Qt::Vertical)};
    QCOMPARE(project.guides(), expected);

    QTemporaryDir dir;
    const QUrl url = QUrl::fromLocalFile(dir.filePath(QStringLiteral("guides.vlp")));
    QVERIFY(project.saveAs(url));
    // Takes the project off the canvas, so what is read back below comes from the file alone.
    harness.canvas->setProject(nullptr);

    LayeredImageProject reopened;
    reopened.load(url);
    QVERIFY(reopened.hasLoaded());
    QCOMPARE(reopened.guides(), expected);
}

void tst_CanvasGuides::rulerAtCursorPos()
{
    CanvasHarness harness(QSize(300, 200));
    harness.attachImageProject(QSize(20, 20));
    const PaneRulers rulers(harness.canvas);

    // Where the two rulers of a pane cross, the horizontal one comes first.
    harness.move(QPoint(5, 5));
    QCOMPARE(harness.canvas->guides()->rulerAtCursorPos(), rulers.horizontal(0));
    // rulerAtCursorPos takes no point but answers for the mouse position the canvas last saw, so a
    // move goes before each check. x 5 lies within the vertical ruler's 20 pixels, and y 100 is
    // below the horizontal one.
    harness.move(QPoint(5, 100));
    QCOMPARE(harness.canvas->guides()->rulerAtCursorPos(), rulers.vertical(0));
    harness.move(QPoint(100, 100));
    QCOMPARE(harness.canvas->guides()->rulerAtCursorPos(), nullptr);

    harness.canvas->setRulersVisible(false);
    harness.move(QPoint(5, 5));
    QCOMPARE(harness.canvas->guides()->rulerAtCursorPos(), nullptr);
}

void tst_CanvasGuides::findRulersOnlyOnce()
{
    CanvasHarness harness;
    harness.attachImageProject(QSize(20, 20));
    // Without rulers the call fails with a warning but doesn't use up the one run allowed, or
    // PaneRulers below could not find its rulers. ignoreMessage also fails the test if the warning
    // never comes.
    QTest::ignoreMessage(QtWarningMsg, "Failed to find rulers!");
    harness.canvas->guides()->findRulers();

    const PaneRulers rulers(harness.canvas);
    QTest::ignoreMessage(QtWarningMsg, "findRulers can only be called once");
    harness.canvas->guides()->findRulers();
    // The refused second call must leave the rulers found earlier in place.
    harness.move(QPoint(5, 50));
    QCOMPARE(harness.canvas->guides()->rulerAtCursorPos(), rulers.vertical(0));
}

void tst_CanvasGuides::rulerPainting_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("from");
    // Points along the ruler and across it (measured from the ruler's outer edge) that show a
    // tick, and points that show the background.
    QTest::addColumn<QList<QPoint>>("ticks");
    // Image pixel n lies at from + n * zoom along the ruler: at zoom 8 from -100, pixel 21 is at
    // 68. Ticks grow from the inner edge of the 20-pixel ruler, so lengths 6, 4 and 2 begin at 14,
    // 16 and 18 across. Many background points sit one pixel short of a tick's start.
    QTest::addColumn<QList<QPoint>>("background");

    // Zoom 1: full ticks every 50, 6-pixel ticks every 10, nothing finer.
    QTest::newRow("zoom 1") << Qt::Horizontal << 1 << 0
                            << QList<QPoint>{{0, 14}, {50, 14}, {100, 14}, {10, 14}, {20, 18},
                                       {390, 14}}
                            << QList<QPoint>{{10, 13}, {15, 17}, {12, 18}, {55, 18}};
    // Zoom 2, from 30: the tick of 0 at 30; 4-pixel ticks at every second image pixel.
    QTest::newRow("zoom 2") << Qt::Horizontal << 2 << 30
                            << QList<QPoint>{{30, 14}, {34, 16}, {38, 16}, {50, 14}}
                            << QList<QPoint>{{34, 15}, {32, 17}, {36, 18}};
    // Zoom 8, from -100: ones ticks (2 pixels) at odd image pixels and twos ticks (4 pixels) at
    // even ones, on a vertical ruler.
    QTest::newRow("zoom 8 vertical")
            << Qt::Vertical << 8 << -100 << QList<QPoint>{{60, 14}, {68, 18}, {76, 16}, {84, 18}}
            << QList<QPoint>{{68, 17}, {76, 15}, {69, 18}};
}

void tst_CanvasGuides::rulerPainting()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, zoom);
    QFETCH(int, from);
    QFETCH(QList<QPoint>, ticks);
    QFETCH(QList<QPoint>, background);

    Ruler ruler;
    ruler.setOrientation(orientation);
    ruler.setZoomLevel(zoom);
    ruler.setFrom(from);
    const bool horizontal = orientation == Qt::Horizontal;
    const QImage image = paintedRuler(ruler, horizontal ? QSize(400, 20) : QSize(20, 400));
    // Takes a point as (along, across) and swaps the two for a vertical ruler, so that one table
    // format serves both orientations.
    const auto pixel = [&](const QPoint &alongAcross) {
        return horizontal ? image.pixelColor(alongAcross.x(), alongAcross.y())
                          : image.pixelColor(alongAcross.y(), alongAcross.x());
    };
    // The point goes into the failure message, as the line number alone would not tell which one
    // was wrong.
    for (const QPoint &point : ticks)
        QVERIFY2(pixel(point) == ruler.foregroundColour(), qPrintable(QDebug::toString(point)));
    for (const QPoint &point : background)
        QVERIFY2(pixel(point) == ruler.backgroundColour(), qPrintable(QDebug::toString(point)));
    // The edge that faces the image.
    QCOMPARE(pixel(QPoint(15, 19)), ruler.backgroundColour().lighter(110));
}

// With zoom 8 from -100, pixels 13 and 14 would put ticks at 4 and 12, inside the corner. The
// corner has to cover them and the lighter inner edge, leaving a 20 by 20 square of plain
// background.
void tst_CanvasGuides::rulerCorner()
{
    Ruler ruler;
    ruler.setOrientation(Qt::Vertical);
    ruler.setZoomLevel(8);
    ruler.setFrom(-100);
    QSignalSpy drawCornerChanged(&ruler, &Ruler::drawCornerChanged);
    ruler.setDrawCorner(true);
    ruler.setDrawCorner(true);
    // Setting the same value a second time must not emit the signal again.
    QCOMPARE(drawCornerChanged.size(), 1);
    const QImage image = paintedRuler(ruler, QSize(20, 400));
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x)
            QCOMPARE(image.pixelColor(x, y), ruler.backgroundColour());
    }
}

// The class with Q_OBJECT is declared in this source file, so the generated moc file has to be
// included here, after the class.
VEXLO_TEST_MAIN(tst_CanvasGuides)
#include "tst_canvasguides.moc"
