/*
 * Runs an ImageCanvas through its public interface and compares the state it reports with figures
 * worked out by hand. Most tests build a CanvasHarness, attach an image project, set a pane's zoom
 * and offset, then send mouse, key, wheel or gesture events and read back offsets, tools, cursor
 * shapes or the undo count. Simple setters are tested on a bare ImageCanvas with no window. Order
 * matters in many tests: the project comes before the view is set, and the mouse has to be over a
 * pane before anything that acts on the current pane. The last tests compare the enums the canvas
 * shares with CanvasTypes, both in C++ and from QML.
 */
#include "canvas/rectangularcursor.h"
#include "canvasharness.h"
#include "imaging/probabilityswatch.h"
#include "imaging/texturedfillparameters.h"
#include "imaging/texturedfillvarianceparameter.h"
#include "testregistry.h"

#include <QKeyEvent>
#include <QMetaEnum>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

// The canvas's panes, zoom, split screen, cursor tracking and input dispatch, driven through a
// real window.
class tst_ImageCanvas : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs private slots as tests. A slot ending in _data fills the table for the slot it
    // is named after, which then runs once per row. The column names and types given to addColumn
    // must match the QFETCH calls in the partner, or the run stops with an assertion.
    void sceneMapping_data();
    void sceneMapping();
    void centring_data();
    void centring();
    void applyZoomKeepsThePointUnderTheOrigin_data();
    void applyZoomKeepsThePointUnderTheOrigin();
    void zoomInAndOutStepWholeLevels_data();
    void zoomInAndOutStepWholeLevels();
    void visibleSceneArea_data();
    void visibleSceneArea();
    void paneWidthsAtAnOddCanvasWidth();
    void splitterPositionIsClamped_data();
    void splitterPositionIsClamped();
    void splitterHandleHitArea_data();
    void splitterHandleHitArea();
    void draggingTheSplitterResizesThePanes();
    void lockedSplitterIsNotDragged();
    void switchingSplitScreen();
    void wheel_data();
    void wheel();
    void wheelIsIgnoredWithoutScrollZoom();
    void middleButtonPans();
    void spacePansWithTheLeftButton();
    void keysSelectToolsAndAreNeverAccepted();
    void altShowsTheEyedropperUntilReleased();
    void cursorShape_data();
    void cursorShape();
    void resetLeavesNoCurrentPane();
    void closingKeepsTheTexturedFillSettings();
    void settingTheProject();
    void toolSizeIsClamped_data();
    void toolSizeIsClamped();
    void penColoursAreStoredAsRgb();
    void checkerColoursRebuildTheTile();
    void nativeZoomGesture_data();
    void nativeZoomGesture();
    void resizingRecentresCentredPanes();
    void pressBeforeTheProjectHasLoadedIsIgnored();
    void rectangularCursorStrokesItsBounds();
    void clicksJustOutsideTheImageMissIt_data();
    void clicksJustOutsideTheImageMissIt();
    void sharedChoicesKeepTheirCanvasNames_data();
    void sharedChoicesKeepTheirCanvasNames();
    void sharedChoicesAreSetFromQml();
};

// Each row follows scene = (item - pane's left edge - offset) / zoom, with the whole-pixel
// position being the floor of that.
void tst_ImageCanvas::sceneMapping_data()
{
    QTest::addColumn<int>("canvasWidth");
    QTest::addColumn<bool>("splitScreen");
    QTest::addColumn<qreal>("splitterPosition");
    QTest::addColumn<int>("paneIndex");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QPoint>("itemPos");
    QTest::addColumn<int>("expectedPaneIndex");
    QTest::addColumn<QPointF>("expectedSceneF");
    QTest::addColumn<QPoint>("expectedScene");

    // Item points are never (0, 0), which the test library takes as the window's centre.
    QTest::newRow("zoom 1, no offset") << 200 << false << 0.5 << 0 << 1 << QPoint(0, 0)
                                       << QPoint(10, 20) << 0 << QPointF(10, 20) << QPoint(10, 20);
    // Scene pixels round down: the zoomed pixel left of or above the image lies outside it.
    QTest::newRow("zoom 2, just left of the image")
            << 200 << false << 0.5 << 0 << 2 << QPoint(3, 0) << QPoint(2, 4) << 0
            << QPointF(-0.5, 2) << QPoint(-1, 2);
    // Vertically (5 - 8) / 4 = -0.75, which floors to -1. Truncation would give 0 and count the
    // point as the image's first row.
    QTest::newRow("zoom 4, just above the image")
            << 200 << false << 0.5 << 0 << 4 << QPoint(0, 8) << QPoint(9, 5) << 0
            << QPointF(2.25, -0.75) << QPoint(2, -1);
    QTest::newRow("zoom 3, negative offset")
            << 200 << false << 0.5 << 0 << 3 << QPoint(-5, 7) << QPoint(10, 10) << 0
            << QPointF(5, 1) << QPoint(5, 1);
    // (1 - 5) / 3 = -1.33 floors to -2. The row separates flooring from both truncation and
    // rounding to nearest, which would each give -1.
    QTest::newRow("zoom 3, rounded down")
            << 200 << false << 0.5 << 0 << 3 << QPoint(5, 5) << QPoint(1, 1) << 0
            << QPointF(-4.0 / 3, -4.0 / 3) << QPoint(-2, -2);
    QTest::newRow("zoom 4, fractions") << 200 << false << 0.5 << 0 << 4 << QPoint(2, 3)
                                       << QPoint(13, 9) << 0 << QPointF(2.75, 1.5) << QPoint(2, 1);
    QTest::newRow("odd width, first pane's last column")
            << 201 << true << 0.5 << 0 << 1 << QPoint(0, 0) << QPoint(100, 5) << 0
            << QPointF(100, 5) << QPoint(100, 5);
    // The second pane starts at int(201 * 0.5) = 100, so item x 101 is one pixel into it, and 1 /
    // 2 = 0.5 floors to scene column 0.
    QTest::newRow("odd width, second pane's first column")
            << 201 << true << 0.5 << 1 << 2 << QPoint(0, 0) << QPoint(101, 5) << 1
            << QPointF(0.5, 2.5) << QPoint(0, 2);
    // int(201 * 0.3) = 60 is the pane's left edge, so 80 - 60 - 10 = 10. The pane's own offset is
    // counted from that edge, not from the canvas.
    QTest::newRow("splitter at 0.3, second pane")
            << 201 << true << 0.3 << 1 << 1 << QPoint(10, 0) << QPoint(80, 5) << 1 << QPointF(10, 5)
            << QPoint(10, 5);
}

// Sets up one pane, then lets a real mouse move do the mapping, so the choice of pane, the cursor
// position and the scene position are checked along the same path that input takes.
void tst_ImageCanvas::sceneMapping()
{
    QFETCH(int, canvasWidth);
    QFETCH(bool, splitScreen);
    QFETCH(qreal, splitterPosition);
    QFETCH(int, paneIndex);
    QFETCH(int, zoom);
    QFETCH(QPoint, offset);
    QFETCH(QPoint, itemPos);
    QFETCH(int, expectedPaneIndex);
    QFETCH(QPointF, expectedSceneF);
    QFETCH(QPoint, expectedScene);

    CanvasHarness harness(QSize(canvasWidth, 100));
    harness.attachImageProject(QSize(300, 300));
    ImageCanvas *canvas = harness.canvas;
    canvas->setSplitScreen(splitScreen);
    // The splitter is moved only once the screen is split, since splitting sets both panes to half
    // the width. The check on paneX pins the truncated boundary that the expected scene positions
    // rest on.
    if (splitScreen) {
        canvas->splitter()->setPosition(splitterPosition);
        QCOMPARE(canvas->paneX(1), int(canvasWidth * splitterPosition));
    }
    CanvasPane *pane = canvas->paneAt(paneIndex);
    pane->setZoomLevel(zoom);
    pane->setIntegerOffset(offset);

    // The move comes after zoom and offset are set, because the cursor's scene position is read
    // straight afterwards and has to reflect both.
    QTest::mouseMove(&harness.window, itemPos);
    QCOMPARE(canvas->currentPane(), canvas->paneAt(expectedPaneIndex));
    QCOMPARE(canvas->cursorX(), itemPos.x());
    QCOMPARE(canvas->cursorY(), itemPos.y());
    QCOMPARE(canvas->view()->cursorScenePosF(), expectedSceneF);
    QCOMPARE(QPoint(canvas->cursorSceneX(), canvas->cursorSceneY()), expectedScene);
}

// The expected offset is half the pane's size minus half the zoomed image. For the 100 by 60 image
// at zoom 3 in a 400 by 300 pane that is 200 - 150 = 50 and 150 - 90 = 60. Without a split the
// second pane has no width, so its x is 0 - 150 = -150.
void tst_ImageCanvas::centring_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("splitScreen");
    QTest::addColumn<QPoint>("expectedFirst");
    QTest::addColumn<QPoint>("expectedSecond");

    QTest::newRow("small image at zoom 3")
            << QSize(100, 60) << 3 << false << QPoint(50, 60) << QPoint(-150, 60);
    QTest::newRow("large image at zoom 2")
            << QSize(300, 300) << 2 << false << QPoint(-100, -150) << QPoint(-300, -150);
    // The two halves are truncated separately: 7 * 3 = 21 halves to 10 and 200 - 10 = 190, while 5
    // * 3 = 15 halves to 7 and 150 - 7 = 143. Subtracting first and truncating afterwards would
    // give 189 and 142.
    QTest::newRow("odd image size truncates")
            << QSize(7, 5) << 3 << false << QPoint(190, 143) << QPoint(-10, 143);
    // Each pane is 200 wide here, so both get 100 - 50 = 50 across. The height is not divided,
    // which leaves 150 - 30 = 120 down.
    QTest::newRow("split screen halves")
            << QSize(100, 60) << 1 << true << QPoint(50, 120) << QPoint(50, 120);
}

void tst_ImageCanvas::centring()
{
    QFETCH(QSize, imageSize);
    QFETCH(int, zoom);
    QFETCH(bool, splitScreen);
    QFETCH(QPoint, expectedFirst);
    QFETCH(QPoint, expectedSecond);

    CanvasHarness harness(QSize(400, 300));
    harness.attachImageProject(imageSize);
    ImageCanvas *canvas = harness.canvas;
    canvas->setSplitScreen(splitScreen);
    canvas->firstPane()->setZoomLevel(zoom);
    canvas->secondPane()->setZoomLevel(zoom);

    // The spy is created after the zoom and split changes, so it counts only what centreView()
    // asks for: a single repaint carrying -1 instead of one request for each pane's index.
    QSignalSpy paintSpy(canvas, &ImageCanvas::contentPaintRequested);
    canvas->centreView();
    QCOMPARE(canvas->firstPane()->integerOffset(), expectedFirst);
    QCOMPARE(canvas->secondPane()->integerOffset(), expectedSecond);
    QCOMPARE(paintSpy.size(), 1);
    QCOMPARE(paintSpy.first().first().toInt(), -1);
}

// The scene point under the origin must stay put, so the new offset is origin - (origin - offset)
// * new zoom / old zoom. From 2 to 4 across: 110 - (110 - 10) * 2 = -90, and down: 70 - (70 - 20)
// * 2 = -30. The second row is the exact way back.
void tst_ImageCanvas::applyZoomKeepsThePointUnderTheOrigin_data()
{
    QTest::addColumn<bool>("secondPane");
    QTest::addColumn<qreal>("fromZoom");
    QTest::addColumn<qreal>("toZoom");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QPoint>("expectedOffset");

    QTest::newRow("2 to 4") << false << 2.0 << 4.0 << QPoint(10, 20) << QPoint(110, 70)
                            << QPoint(-90, -30);
    QTest::newRow("4 to 2") << false << 4.0 << 2.0 << QPoint(-90, -30) << QPoint(110, 70)
                            << QPoint(10, 20);
    // Offsets depend on the whole part of the zoom. 2.3 and 2.8 both draw at 2, so the pane stores
    // the new level but its offset must not move.
    QTest::newRow("same whole level")
            << false << 2.3 << 2.8 << QPoint(10, 20) << QPoint(110, 70) << QPoint(10, 20);
    // 1 - 1 * 1.5 = -0.5 becomes -1 and 3 - 3 * 1.5 = -1.5 becomes -2. Rounding halves to even
    // would leave the first at 0.
    QTest::newRow("halves round away from zero")
            << false << 2.0 << 3.0 << QPoint(0, 0) << QPoint(1, 3) << QPoint(-1, -2);
    // The offset has to be worked out from the clamped level: 10 - 10 * 48 / 24 = -10. Using the
    // requested 100 would shift the image much further than its drawn size grows.
    QTest::newRow("clamped to 48")
            << false << 24.0 << 100.0 << QPoint(0, 0) << QPoint(10, 10) << QPoint(-10, -10);
    // The second pane begins at 800 * 0.3 = 240, so canvas x 350 is 110 within the pane and the
    // result equals that of the first row. The origin is given in canvas coordinates, the offset
    // in the pane's own.
    QTest::newRow("second pane after a drag to 0.3")
            << true << 2.0 << 4.0 << QPoint(10, 20) << QPoint(350, 70) << QPoint(-90, -30);
}

// applyZoom() takes no pane and works on the current one, so the second pane is first made current
// by moving the mouse over it; x 500 lies well right of the boundary at 240.
void tst_ImageCanvas::applyZoomKeepsThePointUnderTheOrigin()
{
    QFETCH(bool, secondPane);
    QFETCH(qreal, fromZoom);
    QFETCH(qreal, toZoom);
    QFETCH(QPoint, offset);
    QFETCH(QPoint, origin);
    QFETCH(QPoint, expectedOffset);

    CanvasHarness harness(QSize(800, 300));
    harness.attachImageProject(QSize(100, 100));
    ImageCanvas *canvas = harness.canvas;
    if (secondPane) {
        canvas->setSplitScreen(true);
        canvas->splitter()->setPosition(0.3);
        QTest::mouseMove(&harness.window, QPoint(500, 10));
    }
    CanvasPane *pane = canvas->currentPane();
    QCOMPARE(pane, secondPane ? canvas->secondPane() : canvas->firstPane());
    pane->setZoomLevel(fromZoom);
    pane->setIntegerOffset(offset);

    canvas->view()->applyZoom(toZoom, origin);
    QCOMPARE(pane->integerOffset(), expectedOffset);
    // The stored level keeps its fraction and is limited to 48, even though only its whole part
    // went into the offset.
    QCOMPARE(pane->zoomLevel(), qMin(toZoom, 48.0));
}

// Steps start from the whole part of the level: 2.6 counts as 2, so zooming in gives 3 and zooming
// out gives 1. The rows for 1 and 48 show that the ends of the range hold.
void tst_ImageCanvas::zoomInAndOutStepWholeLevels_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<qreal>("zoomedIn");
    QTest::addColumn<qreal>("zoomedOut");

    QTest::newRow("1") << 1.0 << 2.0 << 1.0;
    QTest::newRow("2.6") << 2.6 << 3.0 << 1.0;
    QTest::newRow("48") << 48.0 << 48.0 << 47.0;
}

void tst_ImageCanvas::zoomInAndOutStepWholeLevels()
{
    QFETCH(qreal, zoom);
    QFETCH(qreal, zoomedIn);
    QFETCH(qreal, zoomedOut);

    CanvasHarness harness;
    harness.attachImageProject(QSize(10, 10));
    CanvasPane *pane = harness.canvas->firstPane();
    // Taken before any zooming, to show at the end that zoomIn() and zoomOut() change the level
    // alone and leave the offset as it was, unlike applyZoom().
    const QPoint offset = pane->integerOffset();

    pane->setZoomLevel(zoom);
    harness.canvas->zoomIn();
    QCOMPARE(pane->zoomLevel(), zoomedIn);
    pane->setZoomLevel(zoom);
    harness.canvas->zoomOut();
    QCOMPARE(pane->zoomLevel(), zoomedOut);
    QCOMPARE(pane->integerOffset(), offset);
}

// The area is -offset / zoom with size / zoom, every part truncated towards zero. At zoom 3 with
// offset (-10, 5) that is 10 / 3 = 3, -5 / 3 = -1, 200 / 3 = 66 and 100 / 3 = 33. Cursor positions
// are floored instead, so -5 / 3 would be -2 there; the two must not be swapped.
void tst_ImageCanvas::visibleSceneArea_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("zoom 1") << 1 << QPoint(0, 0) << QRect(0, 0, 200, 100);
    QTest::newRow("zoom 3, truncated") << 3 << QPoint(-10, 5) << QRect(3, -1, 66, 33);
    QTest::newRow("zoom 7, negative") << 7 << QPoint(20, -20) << QRect(-2, 2, 28, 14);
}

void tst_ImageCanvas::visibleSceneArea()
{
    QFETCH(int, zoom);
    QFETCH(QPoint, offset);
    QFETCH(QRect, expected);

    CanvasHarness harness(QSize(200, 100));
    harness.attachImageProject(QSize(10, 10));
    harness.setView(zoom, offset);
    QCOMPARE(harness.canvas->view()->firstPaneVisibleSceneArea(), expected);
    QCOMPARE(harness.canvas->view()->paneVisibleSceneArea(0), expected);
}

// 801 * 0.5 = 400.5 truncates to 400 for either pane, so the two widths add up to one less than
// the canvas. Code that lays out panes must not assume that the widths sum to the canvas width.
void tst_ImageCanvas::paneWidthsAtAnOddCanvasWidth()
{
    CanvasHarness harness(QSize(801, 100));
    harness.attachImageProject(QSize(10, 10));
    ImageCanvas *canvas = harness.canvas;
    QCOMPARE(canvas->paneWidth(0), 801);
    canvas->setSplitScreen(true);
    QCOMPARE(canvas->firstPane()->size(), 0.5);
    QCOMPARE(canvas->secondPane()->size(), 0.5);
    QCOMPARE(canvas->paneWidth(0), 400);
    QCOMPARE(canvas->paneWidth(1), 400);
    // The second pane starts where the first ends, the same boundary that input uses.
    QCOMPARE(canvas->paneX(0), 0);
    QCOMPARE(canvas->paneX(1), 400);
    // An index outside the two panes gives a null pointer, so a caller with a computed index has
    // to check the result.
    QCOMPARE(canvas->paneAt(2), nullptr);
    QCOMPARE(canvas->paneAt(-1), nullptr);
}

// The position stays within 0.1 to 0.9, so a drag or a setter cannot shrink either pane to nothing
// while the screen is split.
void tst_ImageCanvas::splitterPositionIsClamped_data()
{
    QTest::addColumn<qreal>("requested");
    QTest::addColumn<qreal>("expected");
    QTest::newRow("below") << 0.05 << 0.1;
    QTest::newRow("above") << 0.95 << 0.9;
    QTest::newRow("inside") << 0.3 << 0.3;
}

// The pane sizes follow the clamped value, not the requested one, and still add up to 1. No window
// or project is needed, as the position is a plain fraction of the width.
void tst_ImageCanvas::splitterPositionIsClamped()
{
    QFETCH(qreal, requested);
    QFETCH(qreal, expected);
    ImageCanvas canvas;
    QCOMPARE(canvas.splitter()->position(), 0.5);
    canvas.splitter()->setPosition(requested);
    QCOMPARE(canvas.splitter()->position(), expected);
    QCOMPARE(canvas.firstPane()->size(), expected);
    QCOMPARE(canvas.secondPane()->size(), 1.0 - expected);
}

// The handle is centred on the boundary at 800 * 0.5 = 400 and is 32 wide, so it covers 384 up to
// but not including 416. The rows sit on both sides of each edge.
void tst_ImageCanvas::splitterHandleHitArea_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("over");
    QTest::newRow("383") << 383 << false;
    QTest::newRow("384") << 384 << true;
    QTest::newRow("400") << 400 << true;
    QTest::newRow("415") << 415 << true;
    QTest::newRow("416") << 416 << false;
}

void tst_ImageCanvas::splitterHandleHitArea()
{
    QFETCH(int, x);
    QFETCH(bool, over);
    CanvasHarness harness(QSize(800, 100));
    harness.attachImageProject(QSize(10, 10));
    harness.canvas->setSplitScreen(true);
    harness.canvas->splitter()->setWidth(32);
    QCOMPARE(harness.canvas->view()->mouseOverSplitterHandle(QPoint(x, 50)), over);
    QCOMPARE(harness.canvas->view()->mouseOverSplitterHandle(QPoint(x, 99)), over);
    // The canvas is 100 high, so y 99 is its last row and y 100 is already outside. The handle
    // misses there even at an x that it covers.
    QVERIFY(!harness.canvas->view()->mouseOverSplitterHandle(QPoint(x, 100)));

    // Hovering is tracked although the splitter has not been enabled, so a locked splitter still
    // reports it. Only dragging depends on being enabled.
    QTest::mouseMove(&harness.window, QPoint(x, 50));
    QCOMPARE(harness.canvas->splitter()->isHovered(), over);
}

// The boundary jumps to the pointer itself: releasing at 600 gives 600 / 800 = 0.75, although the
// press at 405 was 5 pixels right of the boundary. The distance between grab point and boundary is
// not kept.
void tst_ImageCanvas::draggingTheSplitterResizesThePanes()
{
    CanvasHarness harness(QSize(800, 100));
    harness.attachImageProject(QSize(10, 10));
    ImageCanvas *canvas = harness.canvas;
    canvas->setSplitScreen(true);
    canvas->splitter()->setWidth(32);
    canvas->splitter()->setEnabled(true);

    harness.press(QPoint(405, 50));
    QVERIFY(canvas->splitter()->isPressed());
    harness.move(QPoint(600, 50));
    QCOMPARE(canvas->firstPane()->size(), 0.75);
    QCOMPARE(canvas->secondPane()->size(), 0.25);
    harness.release(QPoint(600, 50));
    QVERIFY(!canvas->splitter()->isPressed());
    // A splitter drag edits nothing.
    QCOMPARE(harness.project->undoStack()->count(), 0);
}

// Same gesture as in draggingTheSplitterResizesThePanes() but without setEnabled(true), which
// shows that a splitter starts out locked. The press lands on the handle, so only the lock can be
// what stops the drag.
void tst_ImageCanvas::lockedSplitterIsNotDragged()
{
    CanvasHarness harness(QSize(800, 100));
    harness.attachImageProject(QSize(10, 10));
    ImageCanvas *canvas = harness.canvas;
    canvas->setSplitScreen(true);
    canvas->splitter()->setWidth(32);

    harness.press(QPoint(405, 50));
    QVERIFY(!canvas->splitter()->isPressed());
    harness.move(QPoint(600, 50));
    harness.release(QPoint(600, 50));
    QCOMPARE(canvas->firstPane()->size(), 0.5);
}

// Walks through splitting, unsplitting and splitting again, following what each step resets and
// what it keeps. The zoom survives the split, while a pane that is still centred gets a new offset
// for its new width.
void tst_ImageCanvas::switchingSplitScreen()
{
    CanvasHarness harness(QSize(400, 300));
    harness.attachImageProject(QSize(100, 60));
    ImageCanvas *canvas = harness.canvas;
    QCOMPARE(canvas->firstPane()->size(), 1.0);
    QCOMPARE(canvas->secondPane()->size(), 0.0);
    canvas->firstPane()->setZoomLevel(5);

    QSignalSpy splitSpy(canvas, &ImageCanvas::splitScreenChanged);
    canvas->setSplitScreen(true);
    QCOMPARE(splitSpy.size(), 1);
    QCOMPARE(canvas->firstPane()->size(), 0.5);
    QCOMPARE(canvas->firstPane()->zoomLevel(), 5.0);
    // Re-centred for the half width: 200 / 2 - 500 / 2.
    QCOMPARE(canvas->firstPane()->integerOffset(), QPoint(-150, 0));

    // The boundary is now at 400 * 0.3 = 120, so x 300 is over the second pane, which makes it
    // current before the split is removed.
    canvas->splitter()->setPosition(0.3);
    QTest::mouseMove(&harness.window, QPoint(300, 10));
    QCOMPARE(canvas->currentPane(), canvas->secondPane());

    // The second pane loses its width here, so it cannot remain current; the first pane takes over
    // without any mouse move.
    canvas->setSplitScreen(false);
    QCOMPARE(canvas->currentPane(), canvas->firstPane());
    QCOMPARE(canvas->firstPane()->size(), 1.0);
    QCOMPARE(canvas->secondPane()->size(), 0.0);
    // Splitting again starts from equal halves, whereas the splitter still reports 0.3. Pane size
    // and splitter position are therefore separate values that need not agree after this step.
    canvas->setSplitScreen(true);
    QCOMPARE(canvas->firstPane()->size(), 0.5);
    QCOMPARE(canvas->secondPane()->size(), 0.5);
    QCOMPARE(canvas->splitter()->position(), 0.3);

    // Already split, so this emits nothing: the three signals counted are on, off and on.
    canvas->setSplitScreen(true);
    QCOMPARE(splitSpy.size(), 3);
}

// One notch of 120 changes the zoom by 1, and the offset follows the rule of applyZoom() with the
// cursor as origin. Up a notch: 50 - (50 - 10) * 3 / 2 = -10 and 30 - (30 - 10) * 3 / 2 = 0. Down
// a notch: 50 - 40 / 2 = 30 and 30 - 20 / 2 = 20.
void tst_ImageCanvas::wheel_data()
{
    QTest::addColumn<bool>("gestures");
    QTest::addColumn<QPoint>("pixelDelta");
    QTest::addColumn<QPoint>("angleDelta");
    QTest::addColumn<qreal>("expectedZoom");
    QTest::addColumn<QPoint>("expectedOffset");

    // The cursor sits at (50, 30) over a pane at zoom 2 with offset (10, 10).
    QTest::newRow("up a notch") << false << QPoint() << QPoint(0, 120) << 3.0 << QPoint(-10, 0);
    QTest::newRow("down a notch") << false << QPoint() << QPoint(0, -120) << 1.0 << QPoint(30, 20);
    // Only the vertical part of a turn zooms. A sideways turn must not fall into the zoom-out case
    // merely because its vertical delta is 0.
    QTest::newRow("sideways turn keeps the zoom")
            << false << QPoint() << QPoint(120, 0) << 2.0 << QPoint(10, 10);
    QTest::newRow("sideways touchpad scroll keeps the zoom")
            << false << QPoint(-40, 0) << QPoint(-120, 0) << 2.0 << QPoint(10, 10);
    // A pixel delta wins over the angle when both are present: 150 / 100 adds 1.5, where the angle
    // alone would add 1. The offset is that of zoom 3, the whole part of 3.5.
    QTest::newRow("pixel delta") << false << QPoint(0, 150) << QPoint(0, 120) << 3.5
                                 << QPoint(-10, 0);
    // With gestures on, the wheel pans by a tenth of the pixel delta: 30 / 10 = 3 and -50 / 10 =
    // -5, taking (10, 10) to (13, 5).
    QTest::newRow("gestures pan") << true << QPoint(30, -50) << QPoint() << 2.0 << QPoint(13, 5);
    // A plain mouse wheel has no pixel delta, so with gestures on it neither pans nor zooms, even
    // though scroll zoom is on as well.
    QTest::newRow("gestures without pixel delta")
            << true << QPoint() << QPoint(0, 120) << 2.0 << QPoint(10, 10);
}

// Scroll zoom is on for every row, so the gestures flag alone decides between zooming and panning.
// The event is accepted in every row, including those that change nothing.
void tst_ImageCanvas::wheel()
{
    QFETCH(bool, gestures);
    QFETCH(QPoint, pixelDelta);
    QFETCH(QPoint, angleDelta);
    QFETCH(qreal, expectedZoom);
    QFETCH(QPoint, expectedOffset);

    CanvasHarness harness;
    harness.attachImageProject(QSize(20, 20));
    ImageCanvas *canvas = harness.canvas;
    canvas->setScrollZoom(true);
    canvas->setGesturesEnabled(gestures);
    harness.setView(2, QPoint(10, 10));
    QTest::mouseMove(&harness.window, QPoint(50, 30));

    const QPointF pos(50, 30);
    QWheelEvent event(pos, harness.window.mapToGlobal(pos), pixelDelta, angleDelta, Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(canvas, &event);
    QVERIFY(event.isAccepted());
    QCOMPARE(canvas->firstPane()->zoomLevel(), expectedZoom);
    QCOMPARE(canvas->firstPane()->integerOffset(), expectedOffset);
    QVERIFY(!canvas->firstPane()->isSceneCentered());
}

// Neither scroll zoom nor gestures are on by default. The canvas then has to leave the event
// unaccepted, so that an item around it can still scroll, and the pane must stay marked as
// centred.
void tst_ImageCanvas::wheelIsIgnoredWithoutScrollZoom()
{
    CanvasHarness harness;
    harness.attachImageProject(QSize(20, 20));
    ImageCanvas *canvas = harness.canvas;
    const QPointF pos(50, 30);
    QWheelEvent event(pos, pos, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(canvas, &event);
    QVERIFY(!event.isAccepted());
    QCOMPARE(canvas->firstPane()->zoomLevel(), 1.0);
    QVERIFY(canvas->firstPane()->isSceneCentered());
}

// Panning moves the offset by the pointer's distance from the press, in item pixels and regardless
// of zoom. From (30, 30) to (45, 20) is (15, -10), so (10, 10) becomes (25, 0); at (20, 40) the
// total is (-10, 10), giving (0, 20).
void tst_ImageCanvas::middleButtonPans()
{
    CanvasHarness harness;
    harness.attachImageProject(QSize(20, 20));
    ImageCanvas *canvas = harness.canvas;
    harness.setView(2, QPoint(10, 10));
    // With the pen active, a middle drag that reached the tool would draw, which the image
    // comparison and the undo count at the end would show.
    harness.canvas->setTool(ImageCanvas::PenTool);
    const QImage before = *harness.image();

    QSignalSpy paintSpy(canvas, &ImageCanvas::contentPaintRequested);
    harness.press(QPoint(30, 30), Qt::MiddleButton);
    QCOMPARE(canvas->cursor().shape(), Qt::ClosedHandCursor);
    harness.move(QPoint(45, 20));
    QCOMPARE(canvas->firstPane()->integerOffset(), QPoint(25, 0));
    QVERIFY(!canvas->firstPane()->isSceneCentered());
    // Panning asks for a repaint of pane 0 by its index, not only for the -1 that centring sends.
    QVERIFY(paintSpy.contains(QVariantList{0}));
    harness.move(QPoint(20, 40));
    QCOMPARE(canvas->firstPane()->integerOffset(), QPoint(0, 20));
    harness.release(QPoint(20, 40), Qt::MiddleButton);

    QCOMPARE(*harness.image(), before);
    QCOMPARE(harness.project->undoStack()->count(), 0);
}

// While Space is down a left drag moves the view by its distance: 5 pixels right takes the offset
// from (10, 10) to (15, 10). The image must not change.
void tst_ImageCanvas::spacePansWithTheLeftButton()
{
    CanvasHarness harness;
    harness.attachImageProject(QSize(20, 20));
    ImageCanvas *canvas = harness.canvas;
    harness.setView(2, QPoint(10, 10));
    const QImage before = *harness.image();

    QTest::keyPress(&harness.window, Qt::Key_Space);
    harness.move(QPoint(30, 30));
    QCOMPARE(canvas->cursor().shape(), Qt::OpenHandCursor);
    harness.press(QPoint(30, 30));
    harness.move(QPoint(35, 30));
    harness.release(QPoint(35, 30));
    QTest::keyRelease(&harness.window, Qt::Key_Space);
    QCOMPARE(canvas->firstPane()->integerOffset(), QPoint(15, 10));
    QCOMPARE(*harness.image(), before);

    // Once Space is up the same drag draws.
    harness.press(QPoint(30, 30));
    harness.release(QPoint(30, 30));
    QCOMPARE(harness.project->undoStack()->count(), 1);
}

// Events are built and sent by hand because the test library's key functions do not hand back the
// accepted flag. A new event starts out accepted, so the canvas has to ignore each one actively;
// that lets shortcuts and parent items see the keys too.
void tst_ImageCanvas::keysSelectToolsAndAreNeverAccepted()
{
    CanvasHarness harness;
    harness.attachImageProject(QSize(20, 20));
    ImageCanvas *canvas = harness.canvas;

    // The order matters, as "4" depends on the active tool: from another tool it picks the plain
    // fill, and while a fill tool is active it switches to the other one. Hence the run of three
    // gives fill, textured fill, fill.
    const QList<QPair<Qt::Key, ImageCanvas::Tool>> keys = {{Qt::Key_2, ImageCanvas::EyeDropperTool},
            {Qt::Key_3, ImageCanvas::EraserTool}, {Qt::Key_4, ImageCanvas::FillTool},
            {Qt::Key_4, ImageCanvas::TexturedFillTool}, {Qt::Key_4, ImageCanvas::FillTool},
            {Qt::Key_5, ImageCanvas::SelectionTool}, {Qt::Key_6, ImageCanvas::NoteTool},
            {Qt::Key_1, ImageCanvas::PenTool}, {Qt::Key_4, ImageCanvas::FillTool}};
    for (const auto &[key, tool] : keys) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(key)));
        QCoreApplication::sendEvent(canvas, &press);
        QVERIFY(!press.isAccepted());
        QCOMPARE(canvas->tool(), tool);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(QChar(key)));
        QCoreApplication::sendEvent(canvas, &release);
        QVERIFY(!release.isAccepted());
    }
    QCOMPARE(canvas->lastFillToolUsed(), ImageCanvas::FillTool);

    // From the pen, "4" takes the plain fill even when the textured fill was used last.
    canvas->setTool(ImageCanvas::TexturedFillTool);
    canvas->setTool(ImageCanvas::PenTool);
    QTest::keyClick(&harness.window, Qt::Key_4);
    QCOMPARE(canvas->tool(), ImageCanvas::FillTool);

    // cycleFillTools() differs from the key: it moves on from the last fill tool used, even when
    // the pen is active. The plain fill was last, so the first call gives the textured fill.
    canvas->setTool(ImageCanvas::PenTool);
    canvas->cycleFillTools();
    QCOMPARE(canvas->tool(), ImageCanvas::TexturedFillTool);
    canvas->cycleFillTools();
    QCOMPARE(canvas->tool(), ImageCanvas::FillTool);
}

// Alt lends the eyedropper to whatever tool is active, so the canvas has to remember the earlier
// tool and return to it. The eraser is used as that tool because it is neither the eyedropper nor
// the pen.
void tst_ImageCanvas::altShowsTheEyedropperUntilReleased()
{
    CanvasHarness harness;
    harness.attachImageProject(QSize(20, 20));
    ImageCanvas *canvas = harness.canvas;
    canvas->setTool(ImageCanvas::EraserTool);

    QSignalSpy altSpy(canvas, &ImageCanvas::altPressedChanged);
    QTest::keyPress(&harness.window, Qt::Key_Alt, Qt::AltModifier);
    QVERIFY(canvas->isAltPressed());
    QCOMPARE(canvas->tool(), ImageCanvas::EyeDropperTool);
    QTest::keyRelease(&harness.window, Qt::Key_Alt);
    QVERIFY(!canvas->isAltPressed());
    QCOMPARE(canvas->tool(), ImageCanvas::EraserTool);
    // One signal for the press and one for the release; the switch of tools in between adds none.
    QCOMPARE(altSpy.size(), 2);

    // Another key pressed and released with Alt held keeps the eyedropper until Alt goes up,
    // and Alt then returns to the tool used before it.
    // (The test library's key functions would press and release Alt around X themselves.)
    QTest::keyPress(&harness.window, Qt::Key_Alt, Qt::AltModifier);
    QKeyEvent xPress(QEvent::KeyPress, Qt::Key_X, Qt::AltModifier, QStringLiteral("x"));
    QCoreApplication::sendEvent(&harness.window, &xPress);
    QCOMPARE(canvas->tool(), ImageCanvas::EyeDropperTool);
    QKeyEvent xRelease(QEvent::KeyRelease, Qt::Key_X, Qt::AltModifier, QStringLiteral("x"));
    QCoreApplication::sendEvent(&harness.window, &xRelease);
    QVERIFY(canvas->isAltPressed());
    QCOMPARE(canvas->tool(), ImageCanvas::EyeDropperTool);
    QTest::keyRelease(&harness.window, Qt::Key_Alt);
    QVERIFY(!canvas->isAltPressed());
    QCOMPARE(canvas->tool(), ImageCanvas::EraserTool);

    // Losing focus while Alt is held returns to the tool as well.
    QTest::keyPress(&harness.window, Qt::Key_Alt, Qt::AltModifier);
    QCOMPARE(canvas->tool(), ImageCanvas::EyeDropperTool);
    // Once focus is gone the key release would go elsewhere, so the canvas must end the Alt state
    // itself or the eyedropper would stay selected.
    canvas->setFocus(false);
    QVERIFY(!canvas->isAltPressed());
    QCOMPARE(canvas->tool(), ImageCanvas::EraserTool);
}

// The situation is a plain string that cursorShape() turns into input. The blank flag is a column
// of its own because hasBlankCursor() is a separate getter that must agree with the shape.
void tst_ImageCanvas::cursorShape_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("blank");
    QTest::addColumn<Qt::CursorShape>("shape");

    QTest::newRow("over the image") << "image" << true << Qt::BlankCursor;
    QTest::newRow("without focus") << "unfocused" << false << Qt::ArrowCursor;
    QTest::newRow("Space held") << "space" << false << Qt::OpenHandCursor;
    QTest::newRow("middle button") << "middle" << false << Qt::ClosedHandCursor;
    QTest::newRow("over the splitter") << "splitter" << false << Qt::SplitHCursor;
    QTest::newRow("indexed image") << "indexed" << false << Qt::ForbiddenCursor;
}

void tst_ImageCanvas::cursorShape()
{
    QFETCH(QString, situation);
    QFETCH(bool, blank);
    QFETCH(Qt::CursorShape, shape);

    CanvasHarness harness(QSize(200, 100));
    ImageCanvas *canvas = harness.canvas;
    // Declared at function level so that the directory lasts for the whole test; QTemporaryDir
    // deletes its contents when it is destroyed.
    QTemporaryDir dir;
    if (situation == QLatin1String("indexed")) {
        harness.attachIndexedImageProject(dir);
    } else {
        harness.attachImageProject(QSize(20, 20));
    }
    // The width is set for every row, so the handle also exists where the image, not the splitter,
    // should decide the shape.
    canvas->splitter()->setWidth(32);

    // Two moves, so that the second is a hover move whatever position the previous test left.
    harness.move(QPoint(90, 50));
    harness.move(QPoint(100, 50));
    if (situation == QLatin1String("unfocused")) {
        canvas->setFocus(false);
    } else if (situation == QLatin1String("space")) {
        QTest::keyPress(&harness.window, Qt::Key_Space);
    } else if (situation == QLatin1String("middle")) {
        harness.press(QPoint(100, 50), Qt::MiddleButton);
    } else if (situation == QLatin1String("splitter")) {
        // Enabled before the move, so the move itself can settle the shape. The screen is not
        // split, so the first pane ends at 200 and the 32 wide handle reaches back to 184, which
        // puts 195 on it.
        canvas->splitter()->setEnabled(true);
        harness.move(QPoint(195, 50));
    }

    QCOMPARE(canvas->hasBlankCursor(), blank);
    QCOMPARE(canvas->cursor().shape(), shape);
    // The button is let go only after the checks, as the closed hand shows just while it is held.
    // Releasing it keeps a pressed button from carrying over into the next row.
    if (situation == QLatin1String("middle"))
        harness.release(QPoint(100, 50), Qt::MiddleButton);
}

// Closing the project sets the canvas back while it still points to that project. Current pane,
// cursor, pen colour and zoom return to their starting values, and later calls must cope with a
// null current pane.
void tst_ImageCanvas::resetLeavesNoCurrentPane()
{
    CanvasHarness harness;
    harness.attachImageProject(QSize(20, 20));
    ImageCanvas *canvas = harness.canvas;
    // Without this the wheel event further down would be turned away for the setting alone and
    // never show how zooming copes with a missing pane.
    canvas->setScrollZoom(true);
    canvas->setPenForegroundColour(Qt::red);
    harness.move(QPoint(50, 50));
    QVERIFY(canvas->currentPane());

    QSignalSpy paneSpy(canvas, &ImageCanvas::currentPaneChanged);
    harness.project->close();
    QCOMPARE(paneSpy.size(), 1);
    QCOMPARE(canvas->currentPane(), nullptr);
    QCOMPARE(canvas->cursorX(), 0);
    QCOMPARE(canvas->penForegroundColour(), QColor(Qt::black));
    QCOMPARE(canvas->firstPane()->zoomLevel(), 1.0);

    // Nothing that needs a current pane may reach for one.
    canvas->zoomIn();
    canvas->view()->applyZoom(4, QPoint(1, 1));
    QCOMPARE(canvas->firstPane()->zoomLevel(), 1.0);
    const QPointF pos(50, 50);
    QWheelEvent event(pos, pos, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
    // Nothing is compared afterwards: the point is that handling the event with no current pane
    // does not crash.
    QCoreApplication::sendEvent(canvas, &event);

    // Panning with Space keeps whatever pane there is, here none: the drag does nothing.
    harness.project->createNew(20, 20, true);
    QTest::keyPress(&harness.window, Qt::Key_Space);
    harness.move(QPoint(60, 50));
    QCOMPARE(canvas->currentPane(), nullptr);
    harness.press(QPoint(60, 50));
    harness.move(QPoint(70, 50));
    harness.release(QPoint(70, 50));
    QTest::keyRelease(&harness.window, Qt::Key_Space);
    QCOMPARE(harness.project->undoStack()->count(), 0);
    // With Space up, an ordinary move picks the pane under the pointer again, so the state without
    // a pane ends by itself.
    harness.move(QPoint(50, 50));
    QCOMPARE(canvas->currentPane(), canvas->firstPane());
}

// The textured fill's settings belong to the tool, not to the project: closing the project keeps
// them, where the pen colours go back to black on white.
void tst_ImageCanvas::closingKeepsTheTexturedFillSettings()
{
    CanvasHarness harness;
    harness.attachImageProject(QSize(20, 20));
    ImageCanvas *canvas = harness.canvas;
    TexturedFillParameters *parameters = canvas->texturedFillParameters();
    // The changes are spread over different parts: a switch on hue, a bound on lightness, a swatch
    // colour and the fill type. Saturation stays untouched, so the checks can tell kept values
    // from defaults.
    parameters->hue()->setEnabled(true);
    parameters->lightness()->setVarianceUpperBound(0.3);
    parameters->swatch()->addColoursWithProbabilities({QColor(Qt::red)}, {1.0});
    parameters->setType(TexturedFillParameters::SwatchFillType);
    canvas->setPenForegroundColour(Qt::red);

    harness.project->close();
    QCOMPARE(canvas->penForegroundColour(), QColor(Qt::black));
    QCOMPARE(parameters->type(), TexturedFillParameters::SwatchFillType);
    QVERIFY(parameters->hue()->isEnabled());
    // Values nobody set must also come through: -0.2 is hue's default lower bound, saturation
    // starts off and lightness starts on.
    QCOMPARE(parameters->hue()->varianceLowerBound(), -0.2);
    QVERIFY(!parameters->saturation()->isEnabled());
    QVERIFY(parameters->lightness()->isEnabled());
    QCOMPARE(parameters->lightness()->varianceUpperBound(), 0.3);
    QCOMPARE(parameters->swatch()->colours().size(), 1);
}

// The canvas is enabled exactly while it has a project, and takes the focus once one is attached.
// Setting the project it already has is no change and emits nothing.
void tst_ImageCanvas::settingTheProject()
{
    CanvasHarness harness;
    ImageCanvas *canvas = harness.canvas;
    QVERIFY(!canvas->isEnabled());

    harness.attachImageProject(QSize(20, 20));
    QVERIFY(canvas->isEnabled());
    QVERIFY(canvas->hasActiveFocus());

    QSignalSpy projectSpy(canvas, &ImageCanvas::projectChanged);
    canvas->setProject(harness.project.get());
    QCOMPARE(projectSpy.size(), 0);

    // Signals of a project that the canvas has left no longer reach it.
    ImageProject other;
    other.createNew(5, 5, true);
    canvas->setProject(&other);
    QCOMPARE(projectSpy.size(), 1);
    // If the canvas still listened to the old project, this close would clear the current pane, as
    // in resetLeavesNoCurrentPane().
    harness.project->close();
    QCOMPARE(canvas->currentPane(), canvas->firstPane());

    // Besides testing the null case, this detaches the canvas from the local project, which is
    // destroyed before the harness because it was declared after it.
    canvas->setProject(nullptr);
    QVERIFY(!canvas->isEnabled());
    QCOMPARE(canvas->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(projectSpy.size(), 2);
}

// Sizes stay within 1 to 100. Zero and negative requests become 1 and are not ignored, so the tool
// always covers at least one pixel.
void tst_ImageCanvas::toolSizeIsClamped_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("expected");
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("-3") << -3 << 1;
    QTest::newRow("101") << 101 << 100;
    QTest::newRow("250") << 250 << 100;
    QTest::newRow("7") << 7 << 7;
}

void tst_ImageCanvas::toolSizeIsClamped()
{
    QFETCH(int, requested);
    QFETCH(int, expected);
    ImageCanvas canvas;
    canvas.setToolSize(requested);
    QCOMPARE(canvas.toolSize(), expected);
}

// QColor's comparison takes the colour model into account, so a red stored as HSL would not equal
// an RGB red. Converting on the way in makes the second call with the same red a true no-op, which
// the unchanged signal count shows.
void tst_ImageCanvas::penColoursAreStoredAsRgb()
{
    ImageCanvas canvas;
    QSignalSpy spy(&canvas, &ImageCanvas::penForegroundColourChanged);
    const QColor hsl = QColor::fromHslF(0.0, 1.0, 0.5);
    canvas.setPenForegroundColour(hsl);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(canvas.penForegroundColour().spec(), QColor::Rgb);
    QCOMPARE(canvas.penForegroundColour(), QColor(Qt::red));
    canvas.setPenForegroundColour(QColor(Qt::red));
    QCOMPARE(spy.size(), 1);

    // The message is expected: the test library hides it and fails the test if it never comes. The
    // invalid colour is refused and the default white stays.
    QTest::ignoreMessage(QtWarningMsg, "Invalid penBackgroundColour");
    canvas.setPenBackgroundColour(QColor());
    QCOMPARE(canvas.penBackgroundColour(), QColor(Qt::white));
}

// The tile is 32 pixels wide with squares of 8, and a pixel is white when x / 8 + y / 8 is even.
// (8, 0) gives 1 and is grey, (8, 8) gives 2 and is white, (31, 0) gives 3 and is grey. Four
// squares a side let tiles meet without a seam.
void tst_ImageCanvas::checkerColoursRebuildTheTile()
{
    ImageCanvas canvas;
    const QImage tile = canvas.checkerPixmap().toImage();
    QCOMPARE(tile.size(), QSize(32, 32));
    QCOMPARE(tile.pixelColor(0, 0), QColor(Qt::white));
    QCOMPARE(tile.pixelColor(8, 0), QColor(0x7e, 0x7e, 0x7e));
    QCOMPARE(tile.pixelColor(8, 8), QColor(Qt::white));
    QCOMPARE(tile.pixelColor(31, 0), QColor(0x7e, 0x7e, 0x7e));

    QSignalSpy paintSpy(&canvas, &ImageCanvas::contentPaintRequested);
    QSignalSpy colourSpy(&canvas, &ImageCanvas::checkerColour1Changed);
    // This is already the default for the first checker colour, so there is neither a signal nor a
    // repaint. Only a real change rebuilds the tile.
    canvas.setCheckerColour1(QColor(0x7e, 0x7e, 0x7e));
    QCOMPARE(paintSpy.size(), 0);
    QCOMPARE(colourSpy.size(), 0);
    canvas.setCheckerColour1(Qt::blue);
    QCOMPARE(paintSpy.size(), 1);
    QCOMPARE(colourSpy.size(), 1);
    QCOMPARE(canvas.checkerPixmap().toImage().pixelColor(8, 0), QColor(Qt::blue));
}

// The new level is the old one plus value * factor: 2 + 0.5 * 3 = 3.5, and 24 + 0.2 * 9.375 =
// 25.875. The factor grows with the zoom, so the same pinch does more when zoomed far in.
void tst_ImageCanvas::nativeZoomGesture_data()
{
    QTest::addColumn<bool>("gestures");
    QTest::addColumn<Qt::NativeGestureType>("type");
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<qreal>("value");
    QTest::addColumn<qreal>("expectedZoom");

    // At low zoom the factor is its minimum, 3; at half the maximum the eased curve gives 9.375.
    QTest::newRow("zoom at 2") << true << Qt::ZoomNativeGesture << 2.0 << 0.5 << 3.5;
    QTest::newRow("zoom at 24") << true << Qt::ZoomNativeGesture << 24.0 << 0.2 << 25.875;
    // Begin events must pass without effect, and so must rotation, whose value of 0.5 would
    // otherwise be taken as a zoom step.
    QTest::newRow("begin carries no value") << true << Qt::BeginNativeGesture << 2.0 << 0.0 << 2.0;
    QTest::newRow("rotation is not handled")
            << true << Qt::RotateNativeGesture << 2.0 << 0.5 << 2.0;
    QTest::newRow("gestures disabled") << false << Qt::ZoomNativeGesture << 2.0 << 0.5 << 2.0;
}

// No mouse move is needed first: the first pane is already current once the project is attached,
// and the event brings its own position.
void tst_ImageCanvas::nativeZoomGesture()
{
    QFETCH(bool, gestures);
    QFETCH(Qt::NativeGestureType, type);
    QFETCH(qreal, zoom);
    QFETCH(qreal, value);
    QFETCH(qreal, expectedZoom);

    CanvasHarness harness;
    harness.attachImageProject(QSize(20, 20));
    ImageCanvas *canvas = harness.canvas;
    canvas->setGesturesEnabled(gestures);
    canvas->firstPane()->setZoomLevel(zoom);
    const QPointF pos(50, 50);
    QNativeGestureEvent event(
            type, QPointingDevice::primaryPointingDevice(), 2, pos, pos, pos, value, QPointF());
    QCoreApplication::sendEvent(canvas, &event);
    QCOMPARE(canvas->firstPane()->zoomLevel(), expectedZoom);
}

// At zoom 1 the offset is half the canvas minus half the image: 100 - 10 = 90 and 50 - 5 = 45,
// then 150 - 10 = 140 and 100 - 5 = 95 after the resize. The visible area starts at minus the
// offset, so it has to be refreshed along with it.
void tst_ImageCanvas::resizingRecentresCentredPanes()
{
    CanvasHarness harness(QSize(200, 100));
    harness.attachImageProject(QSize(20, 10));
    ImageCanvas *canvas = harness.canvas;
    QCOMPARE(canvas->firstPane()->integerOffset(), QPoint(90, 45));
    canvas->setSize(QSizeF(300, 200));
    QCOMPARE(canvas->firstPane()->integerOffset(), QPoint(140, 95));
    QCOMPARE(canvas->view()->firstPaneVisibleSceneArea(), QRect(-140, -95, 300, 200));

    // A pane that was moved by hand stays where it was put.
    canvas->firstPane()->setSceneCentered(false);
    canvas->firstPane()->setIntegerOffset(QPoint(3, 4));
    canvas->setSize(QSizeF(250, 150));
    QCOMPARE(canvas->firstPane()->integerOffset(), QPoint(3, 4));
}

// A project can be set before it holds an image. The cursor then reports scene position (-1, -1),
// and presses are dropped before any button state changes, so no tool can reach for an image that
// is not there.
void tst_ImageCanvas::pressBeforeTheProjectHasLoadedIsIgnored()
{
    CanvasHarness harness;
    ImageProject project;
    harness.canvas->setProject(&project);
    QVERIFY(!project.hasLoaded());
    QSignalSpy buttonSpy(harness.canvas, &ImageCanvas::mouseButtonPressedChanged);
    harness.move(QPoint(40, 40));
    QCOMPARE(harness.canvas->cursorSceneX(), -1);
    QCOMPARE(harness.canvas->cursorSceneY(), -1);
    harness.press(QPoint(50, 50));
    harness.release(QPoint(50, 50));
    QCOMPARE(buttonSpy.size(), 0);
    QCOMPARE(project.undoStack()->count(), 0);
    // The project is a local that goes out of scope before the harness does, so the canvas has to
    // let go of it first.
    harness.canvas->setProject(nullptr);
}

void tst_ImageCanvas::rectangularCursorStrokesItsBounds()
{
    QQuickWindow window;
    window.resize(40, 40);
    // A mid grey background can be told apart from both the dark and the light dashes, which black
    // or white could not.
    const QColor grey(128, 128, 128);
    window.setColor(grey);
    auto *cursor = new RectangularCursor(window.contentItem());
    cursor->setPosition(QPointF(5, 5));
    cursor->setSize(QSizeF(20, 20));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The cursor at (5, 5) with size 20 covers pixels 5 to 24 both ways. So (24, 12) is on its
    // right edge, (4, 5) and (25, 24) are just outside, and (15, 15) is in its middle. Reading
    // item positions as image pixels relies on a device pixel ratio of 1.
    const QImage frame = window.grabWindow().convertToFormat(QImage::Format_ARGB32);
    // Dark and light dashes along the inside of the bounds, nothing inside or outside.
    QVERIFY(frame.pixelColor(6, 5).lightness() < grey.lightness());
    QVERIFY(frame.pixelColor(10, 5).lightness() > grey.lightness());
    QVERIFY(frame.pixelColor(24, 12) != grey);
    QCOMPARE(frame.pixelColor(15, 15), grey);
    QCOMPARE(frame.pixelColor(4, 5), grey);
    QCOMPARE(frame.pixelColor(25, 24), grey);
}

// (18 - 20) / 4 = -0.5 and (19 - 20) / 4 = -0.25. Truncated, both would become 0 and hit the
// image's first column or row. The other coordinate, 40, maps to 5, so each point misses in one
// direction only.
void tst_ImageCanvas::clicksJustOutsideTheImageMissIt_data()
{
    QTest::addColumn<ImageCanvas::Tool>("tool");
    QTest::addColumn<QPoint>("itemPos");

    // At zoom 4 with the image's corner at item (20, 20): scene x -0.5 and scene y -0.25.
    const QList<std::pair<const char *, QPoint>> places = {
            {"left of the image", QPoint(18, 40)}, {"above the image", QPoint(40, 19)}};
    const QList<std::pair<const char *, ImageCanvas::Tool>> tools = {
            {"fill", ImageCanvas::FillTool}, {"eyedropper", ImageCanvas::EyeDropperTool},
            {"note", ImageCanvas::NoteTool}, {"selection", ImageCanvas::SelectionTool}};
    // Every tool is paired with both places, giving eight rows named after the pair.
    for (const auto &[toolName, tool] : tools) {
        for (const auto &[placeName, itemPos] : places)
            QTest::addRow("%s, %s", toolName, placeName) << tool << itemPos;
    }
}

// A click within one zoomed pixel left of or above the image is outside it: it neither fills,
// picks, places a note nor grabs a selection that starts at the image's edge.
void tst_ImageCanvas::clicksJustOutsideTheImageMissIt()
{
    QFETCH(ImageCanvas::Tool, tool);
    QFETCH(QPoint, itemPos);

    CanvasHarness harness;
    harness.attachImageProject(QSize(20, 20), false);
    ImageCanvas *canvas = harness.canvas;
    harness.setView(4, QPoint(20, 20));
    canvas->setTool(tool);
    // A selection is drawn first so that there is something to grab. (21 - 20) / 4 floors to 0 and
    // (61 - 20) / 4 to 10, giving a 10 by 10 area at the image's corner, where a column or row off
    // by one would lie inside it.
    if (tool == ImageCanvas::SelectionTool) {
        harness.press(QPoint(21, 21));
        harness.move(QPoint(61, 61));
        harness.release(QPoint(61, 61));
        QCOMPARE(canvas->selectionArea(), QRect(0, 0, 10, 10));
    }
    // Taken after the selection is made, so only the click outside the image can cause a
    // difference.
    const QImage before = *harness.image();
    QSignalSpy noteSpy(canvas, &ImageCanvas::noteCreationRequested);
    QSignalSpy errorSpy(canvas, &ImageCanvas::errorOccurred);

    harness.move(itemPos);
    QVERIFY(canvas->cursorSceneX() < 0 || canvas->cursorSceneY() < 0);
    harness.press(itemPos);
    // A drag moves a selection that the press has grabbed; other tools would apply on the way.
    const QPoint releasePos = tool == ImageCanvas::SelectionTool ? itemPos + QPoint(8, 8) : itemPos;
    harness.move(releasePos);
    harness.release(releasePos);

    QCOMPARE(*harness.image(), before);
    QCOMPARE(harness.project->undoStack()->count(), 0);
    QCOMPARE(canvas->penForegroundColour(), QColor(Qt::black));
    QCOMPARE(noteSpy.size(), 0);
    // The note tool is the only one of the four that reports a miss as an error; the others do
    // nothing silently.
    QCOMPARE(errorSpy.size(), tool == ImageCanvas::NoteTool ? 1 : 0);
    QVERIFY(!canvas->hasModifiedSelection());
}

// Rows come from the meta-object of CanvasTypes at run time, so each key is tested under its own
// name together with its numeric value.
void tst_ImageCanvas::sharedChoicesKeepTheirCanvasNames_data()
{
    QTest::addColumn<QByteArray>("enumName");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("value");

    // Every value of every shared enum, so that one added later is covered too.
    const QMetaObject &types = CanvasTypes::staticMetaObject;
    for (int e = 0; e < types.enumeratorCount(); ++e) {
        const QMetaEnum metaEnum = types.enumerator(e);
        const QByteArray enumName(metaEnum.name());
        for (int k = 0; k < metaEnum.keyCount(); ++k) {
            const QByteArray key(metaEnum.key(k));
            QTest::addRow("%s.%s", enumName.constData(), key.constData())
                    << enumName << key << metaEnum.value(k);
        }
    }
}

// Looks up the same enum and key on ImageCanvas twice: first through its meta-object, then by
// evaluating the name in QML. The two can differ, so both have to return the value from
// CanvasTypes.
void tst_ImageCanvas::sharedChoicesKeepTheirCanvasNames()
{
    QFETCH(QByteArray, enumName);
    QFETCH(QByteArray, key);
    QFETCH(int, value);

    const QMetaObject &canvasType = ImageCanvas::staticMetaObject;
    const QMetaEnum canvasEnum = canvasType.enumerator(canvasType.indexOfEnumerator(enumName));
    QVERIFY2(canvasEnum.isValid(), enumName.constData());
    // keyToValue() returns -1 for an unknown key, which could also be a real value, so the flag is
    // needed to tell a missing key from a match.
    bool found = false;
    QCOMPARE(canvasEnum.keyToValue(key, &found), value);
    QVERIFY2(found, key.constData());

    // The engine is declared before the component and the object, so it is destroyed last and
    // outlives everything that it created.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(
            "import QtQml\nimport Vexlo\nQtObject { property var value: ImageCanvas." + key + " }",
            QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    const QVariant qmlValue = object->property("value");
    // An unknown enum key reads as undefined in QML without stopping creation. Converting that to
    // int would give 0 and pass for a key whose value is 0, hence the check before the comparison.
    QVERIFY2(qmlValue.isValid(), key.constData());
    QCOMPARE(qmlValue.toInt(), value);
}

// Goes the other way from the previous test: QML assigns the enum values to properties of a
// canvas, and C++ reads them back as typed values. The canvas is created without a window or
// project, so these setters must work without either.
void tst_ImageCanvas::sharedChoicesAreSetFromQml()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Vexlo\n"
                      "ImageCanvas {\n"
                      "    tool: ImageCanvas.SelectionTool\n"
                      "    toolShape: ImageCanvas.CircleToolShape\n"
                      "    penToolRightClickBehaviour: "
                      "ImageCanvas.PenToolRightClickAppliesEyeDropper\n"
                      "    snapSelectionsTo: ImageCanvas.SnapToAll\n"
                      "    readonly property bool selecting: tool === ImageCanvas.SelectionTool\n"
                      "}",
            QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto *canvas = qobject_cast<ImageCanvas *>(object.get());
    QVERIFY(canvas);

    QCOMPARE(canvas->tool(), ImageCanvas::SelectionTool);
    QCOMPARE(canvas->toolShape(), ImageCanvas::CircleToolShape);
    QCOMPARE(canvas->penToolRightClickBehaviour(), ImageCanvas::PenToolRightClickAppliesEyeDropper);
    // The getter returns a flag set, not a single value. QCOMPARE needs the same type on both
    // sides, so the enum value is wrapped first.
    QCOMPARE(canvas->snapSelectionsTo(), ImageCanvas::SnapFlags(ImageCanvas::SnapToAll));
    // The property is a binding with strict equality, so it is true only if QML reads tool back as
    // the same type and value as the enum key.
    QVERIFY(canvas->property("selecting").toBool());
}

// The .moc include after this line holds the meta-object code of the test class. It is needed
// because a class with Q_OBJECT is defined in a source file here and not in a header.
VEXLO_TEST_MAIN(tst_ImageCanvas)

#include "tst_imagecanvas.moc"
