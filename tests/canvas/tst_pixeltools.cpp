/*
 * Drives the tools of ImageCanvas with mouse and key events and compares the project's image and
 * undo stack with exact expectations. PixelToolsFixture fills a 30 x 20 image with one colour and
 * turns a list of pixels into a press, moves and a release. pixelsOf() turns expected rectangles
 * into a pixel list to compare with changedPixels(), so a stroke that paints too much fails just
 * like one that paints too little. Copies taken around an edit are the reference for undo and
 * redo.
 */
#include "canvasharness.h"
#include "pencolours.h"
#include "pixelcomparison.h"
#include "testregistry.h"

#include <QSignalSpy>
#include <QTest>

#include <utility>

namespace {

// With alpha at 128, a change of alpha shows in the comparisons as well as a change of colour.
const QColor background(200, 100, 50, 128);

// Lists the covered pixels row by row, from left to right. QList compares element by element, so
// the order must match that of changedPixels(). The bounds are those of the fixture's 30 x 20
// image; parts of a rectangle beyond them are dropped.
QList<QPoint> pixelsOf(const QList<QRect> &rects)
{
    QList<QPoint> pixels;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 30; ++x) {
            for (const QRect &rect : rects) {
                if (rect.contains(x, y)) {
                    pixels.append(QPoint(x, y));
                    // Stops at the first match so that a pixel in several rectangles is listed
                    // once. The two rectangles of the size 5 disc have 15 pixels each and share 9,
                    // which gives 21.
                    break;
                }
            }
        }
    }
    return pixels;
}

} // namespace

// The pen and eraser on an image project, driven by mouse events through a real window, with the
// image at zoom 4 so that every pixel is a 4 x 4 block of item points.
class tst_PixelTools : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the function with the _data suffix first, then runs the test of the same name
    // once for each row it added.
    void strokes_data();
    void strokes();
    void eraserStrokeIsUndoneExactly();
    void strokeMacroOpensAtThePressAndClosesAtTheRelease();
    void rightClickBehaviours_data();
    void rightClickBehaviours();
    void shiftDrawsAStraightLineWithAPreview();
    void shiftLineBeforeAnyStrokeStartsAtTheOrigin();
    void toolsAreForbiddenOnIndexedImages();
    void noteToolOutsideTheImageReportsAnError();
    void undoOutlivesTheCanvas();
};

// At zoom 4 the image takes 120 x 80 item points. Starting at (20, 10) it ends at (140, 90),
// inside the 200 x 120 harness, which leaves a margin for clicks beside the image.
struct PixelToolsFixture
{
    PixelToolsFixture()
    {
        // Comes first because image() needs an attached project.
        harness.attachImageProject(QSize(30, 20));
        harness.image()->fill(background);
        harness.setView(4, QPoint(20, 10));
        harness.canvas->setPenForegroundColour(foreground);
        harness.canvas->setPenBackgroundColour(penBackground);
    }

    // Moves to the first pixel, presses, moves to each later pixel and releases at the last. The
    // list must not be empty; with one pixel the stroke is a plain click. The button is given to
    // the press and the release, not to the moves.
    void stroke(const QList<QPoint> &pixels, Qt::MouseButton button = Qt::LeftButton)
    {
        harness.move(harness.itemPointForPixel(pixels.first().x(), pixels.first().y()));
        harness.press(harness.itemPointForPixel(pixels.first().x(), pixels.first().y()), button);
        for (const QPoint &pixel : pixels.mid(1))
            harness.move(harness.itemPointForPixel(pixel.x(), pixel.y()));
        harness.release(harness.itemPointForPixel(pixels.last().x(), pixels.last().y()), button);
    }

    CanvasHarness<> harness{QSize(200, 120)};
};

// A row holds the pen's size and shape, the pixels the cursor visits and the rectangles that must
// change. The drag from x = 2 to x = 8 covers columns 2 to 8 at size 1, 2 to 9 at size 2 and 1 to
// 9 at size 3.
void tst_PixelTools::strokes_data()
{
    QTest::addColumn<int>("toolSize");
    QTest::addColumn<ImageCanvas::ToolShape>("shape");
    QTest::addColumn<QList<QPoint>>("path");
    QTest::addColumn<QList<QRect>>("expected");

    const auto square = ImageCanvas::SquareToolShape;
    const auto circle = ImageCanvas::CircleToolShape;
    const QList<QPoint> click{QPoint(5, 5)};
    const QList<QPoint> drag{QPoint(2, 5), QPoint(5, 5), QPoint(8, 5)};

    QTest::newRow("size 1 click") << 1 << square << click << QList<QRect>{QRect(5, 5, 1, 1)};
    // An even pen is centred on the pixel corner nearest the cursor, an odd one on the pixel.
    QTest::newRow("size 2 click") << 2 << square << click << QList<QRect>{QRect(5, 5, 2, 2)};
    // Size 3 reaches one pixel to either side of (5, 5), so it covers 4 to 6 both ways.
    QTest::newRow("size 3 click") << 3 << square << click << QList<QRect>{QRect(4, 4, 3, 3)};
    QTest::newRow("size 1 drag") << 1 << square << drag << QList<QRect>{QRect(2, 5, 7, 1)};
    QTest::newRow("size 2 drag") << 2 << square << drag << QList<QRect>{QRect(2, 5, 8, 2)};
    QTest::newRow("size 3 drag") << 3 << square << drag << QList<QRect>{QRect(1, 4, 9, 3)};
    // The cursor jumps from (1, 1) to (4, 4) in one move, so the tool itself has to fill in (2, 2)
    // and (3, 3), without extra pixels beside the diagonal.
    QTest::newRow("size 1 diagonal drag")
            << 1 << square << QList<QPoint>{QPoint(1, 1), QPoint(4, 4)}
            << QList<QRect>{
                       QRect(1, 1, 1, 1), QRect(2, 2, 1, 1), QRect(3, 3, 1, 1), QRect(4, 4, 1, 1)};
    QTest::newRow("circle size 1 click") << 1 << circle << click << QList<QRect>{QRect(5, 5, 1, 1)};
    QTest::newRow("circle size 2 click") << 2 << circle << click << QList<QRect>{QRect(5, 5, 2, 2)};
    // At three pixels a disc fills its square; at five its corners stay clear.
    QTest::newRow("circle size 3 click") << 3 << circle << click << QList<QRect>{QRect(4, 4, 3, 3)};
    // Columns 4 to 6 over rows 3 to 7, joined with columns 3 to 7 over rows 4 to 6, make a 5 x 5
    // square less its four corners.
    QTest::newRow("circle size 5 click")
            << 5 << circle << click << QList<QRect>{QRect(4, 3, 3, 5), QRect(3, 4, 5, 3)};
    QTest::newRow("circle size 1 drag") << 1 << circle << drag << QList<QRect>{QRect(2, 5, 7, 1)};
    QTest::newRow("circle size 3 drag") << 3 << circle << drag << QList<QRect>{QRect(1, 4, 9, 3)};
}

// Two checks work together here: changedPixels() tells which pixels differ from the copy, and the
// loop tells that those pixels hold the pen colour.
void tst_PixelTools::strokes()
{
    QFETCH(int, toolSize);
    QFETCH(ImageCanvas::ToolShape, shape);
    QFETCH(QList<QPoint>, path);
    QFETCH(QList<QRect>, expected);

    PixelToolsFixture fixture;
    CanvasHarness<> &harness = fixture.harness;
    harness.canvas->setToolSize(toolSize);
    harness.canvas->setToolShape(shape);
    // A semi-transparent pixel next to the stroke must come back byte for byte.
    harness.image()->setPixelColor(0, 0, QColor(1, 2, 3, 4));
    const QImage before = harness.image()->copy();

    fixture.stroke(path);
    const QImage after = harness.image()->copy();
    QCOMPARE(changedPixels(before, after), pixelsOf(expected));
    for (const QPoint &pixel : pixelsOf(expected))
        QCOMPARE(after.pixelColor(pixel), foreground);

    QUndoStack *stack = harness.project->undoStack();
    // A drag counts as one undo step, however many moves it took.
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->undoText(), QStringLiteral("PixelLineTool"));
    stack->undo();
    // A colour of 1, 2, 3 at alpha 4 would be lost in a pass through premultiplied storage, so
    // comparing bytes also tests the pixel that the stroke didn't touch.
    QVERIFY(sameBytes(*harness.image(), before));
    stack->redo();
    QVERIFY(sameBytes(*harness.image(), after));
}

// Uses the same path as the pen's size 2 drag, so columns 2 to 9 of rows 5 and 6 must be cleared
// and nothing else.
void tst_PixelTools::eraserStrokeIsUndoneExactly()
{
    PixelToolsFixture fixture;
    CanvasHarness<> &harness = fixture.harness;
    harness.canvas->setTool(ImageCanvas::EraserTool);
    harness.canvas->setToolSize(2);
    const QImage before = harness.image()->copy();

    fixture.stroke({QPoint(2, 5), QPoint(5, 5), QPoint(8, 5)});
    const QList<QPoint> erased = pixelsOf({QRect(2, 5, 8, 2)});
    QCOMPARE(changedPixels(before, *harness.image()), erased);
    // The value 0 asks for zero colour channels as well as zero alpha, so a pixel that kept its
    // colour at alpha 0 would fail.
    for (const QPoint &pixel : erased)
        QCOMPARE(harness.image()->pixel(pixel), 0u);

    QUndoStack *stack = harness.project->undoStack();
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->undoText(), QStringLiteral("PixelEraserTool"));
    stack->undo();
    QVERIFY(sameBytes(*harness.image(), before));
}

// The macro must be open right after the press, with the first pixel already painted, stay open
// during the moves and close at the release. Otherwise a drag would not end up as a single undo
// step.
void tst_PixelTools::strokeMacroOpensAtThePressAndClosesAtTheRelease()
{
    PixelToolsFixture fixture;
    CanvasHarness<> &harness = fixture.harness;
    Project *project = harness.project.get();

    harness.move(harness.itemPointForPixel(1, 1));
    harness.press(harness.itemPointForPixel(1, 1));
    QVERIFY(project->isComposingMacro());
    QCOMPARE(harness.image()->pixelColor(1, 1), foreground);
    harness.move(harness.itemPointForPixel(2, 1));
    harness.move(harness.itemPointForPixel(3, 1));
    QVERIFY(project->isComposingMacro());
    harness.release(harness.itemPointForPixel(3, 1));
    QVERIFY(!project->isComposingMacro());

    // One step holding one command per segment.
    QUndoStack *stack = project->undoStack();
    QCOMPARE(stack->count(), 1);
    // The press at (1, 1) and the moves to (2, 1) and (3, 1) make three commands; the move before
    // the press and the release add none.
    QCOMPARE(stack->command(0)->childCount(), 3);

    fixture.stroke({QPoint(1, 3)});
    QCOMPARE(stack->count(), 2);
    // The first undo takes back the single-pixel stroke, the second the whole drag, so (1, 1)
    // returns to the fill colour.
    stack->undo();
    stack->undo();
    QCOMPARE(harness.image()->pixelColor(1, 1), background);
}

// In the eyedropper row the image must stay as it is: the expected pixel is the green that the
// test puts there, the undo text is empty because no command is pushed, and the foreground colour
// becomes that green.
void tst_PixelTools::rightClickBehaviours_data()
{
    QTest::addColumn<ImageCanvas::PenToolRightClickBehaviour>("behaviour");
    QTest::addColumn<QColor>("expectedPixel");
    QTest::addColumn<QString>("expectedUndoText");
    QTest::addColumn<QColor>("expectedForeground");

    QTest::newRow("eraser") << ImageCanvas::PenToolRightClickAppliesEraser
                            << QColor(Qt::transparent)
                            << QStringLiteral("PixelEraserTool") << foreground;
    QTest::newRow("background colour")
            << ImageCanvas::PenToolRightClickAppliesBackgroundColour << penBackground
            << QStringLiteral("PixelLineTool") << foreground;
    QTest::newRow("eyedropper") << ImageCanvas::PenToolRightClickAppliesEyeDropper
                                << QColor(0, 255, 0) << QString() << QColor(0, 255, 0);
}

void tst_PixelTools::rightClickBehaviours()
{
    QFETCH(ImageCanvas::PenToolRightClickBehaviour, behaviour);
    QFETCH(QColor, expectedPixel);
    QFETCH(QString, expectedUndoText);
    QFETCH(QColor, expectedForeground);

    PixelToolsFixture fixture;
    CanvasHarness<> &harness = fixture.harness;
    // Differs from the fill, so that picking this pixel can't be mistaken for picking any other.
    harness.image()->setPixelColor(4, 4, QColor(0, 255, 0));
    harness.canvas->setPenToolRightClickBehaviour(behaviour);

    fixture.stroke({QPoint(4, 4)}, Qt::RightButton);
    QCOMPARE(harness.image()->pixelColor(4, 4), expectedPixel);
    QCOMPARE(harness.project->undoStack()->undoText(), expectedUndoText);
    QCOMPARE(harness.canvas->penForegroundColour(), expectedForeground);
    QCOMPARE(harness.canvas->penBackgroundColour(), penBackground);

    // The left button always uses the tool as selected.
    fixture.stroke({QPoint(6, 6)});
    // In the eyedropper row this is the green just picked, in the others the foreground colour
    // from the fixture.
    QCOMPARE(harness.image()->pixelColor(6, 6), expectedForeground);
}

// A click at (2, 4) sets the line start. Holding Shift shows a preview that follows the cursor, a
// press draws it into the image as a second undo step, and letting go of Shift hides it.
void tst_PixelTools::shiftDrawsAStraightLineWithAPreview()
{
    PixelToolsFixture fixture;
    CanvasHarness<> &harness = fixture.harness;
    ImageCanvas *canvas = harness.canvas;
    const QPoint start = harness.itemPointForScenePoint(QPoint(2, 4));
    harness.move(start);
    harness.press(start);
    harness.release(start);
    const QImage afterClick = harness.image()->copy();

    QSignalSpy visibleSpy(canvas, &ImageCanvas::lineVisibleChanged);
    QSignalSpy lineSpy(canvas, &ImageCanvas::lineChanged);
    QSignalSpy paintSpy(canvas, &ImageCanvas::contentPaintRequested);
    QTest::keyPress(&harness.window, Qt::Key_Shift, Qt::ShiftModifier);
    QVERIFY(canvas->isLineVisible());
    QCOMPARE(visibleSpy.size(), 1);
    QVERIFY(lineSpy.size() >= 1);
    QVERIFY(paintSpy.contains(QVariantList{-1}));

    // End point, length and angle, measured from (2, 4). Angles run counter-clockwise from the
    // positive x axis although y grows downwards: (5, 8) lies 3 right and 4 down, so the length is
    // 5 and the angle 360 - 53.13 = 306.87.
    const QList<std::tuple<QPoint, int, qreal>> ends = {
            {QPoint(5, 4), 3, 0.0}, {QPoint(2, 1), 3, 90.0}, {QPoint(5, 8), 5, 306.869897645844}};
    for (const auto &[end, length, angle] : ends) {
        harness.move(harness.itemPointForScenePoint(end));
        QCOMPARE(canvas->lineLength(), length);
        QCOMPARE(canvas->lineAngle(), angle);
    }

    // The preview is in what the panes show, not in the image.
    harness.move(harness.itemPointForScenePoint(QPoint(6, 4)));
    // The click already painted pixel (2, 4), which is therefore in afterClick too, so the preview
    // adds columns 3 to 6 of row 4.
    const QImage content = canvas->contentImage();
    QCOMPARE(changedPixels(afterClick, content), pixelsOf({QRect(3, 4, 4, 1)}));
    QVERIFY(sameBytes(*harness.image(), afterClick));

    // Pressing with Shift held draws the line from the previous stroke's end.
    QTest::mousePress(&harness.window, Qt::LeftButton, Qt::ShiftModifier,
            harness.itemPointForScenePoint(QPoint(6, 4)));
    // QTest's mouse events carry the modifiers passed to them, so Shift is named here as well as
    // in the key press.
    QTest::mouseRelease(&harness.window, Qt::LeftButton, Qt::ShiftModifier,
            harness.itemPointForScenePoint(QPoint(6, 4)));
    QCOMPARE(changedPixels(afterClick, *harness.image()), pixelsOf({QRect(3, 4, 4, 1)}));
    // One step for the click and one for the line.
    QCOMPARE(harness.project->undoStack()->count(), 2);

    visibleSpy.clear();
    lineSpy.clear();
    QTest::keyRelease(&harness.window, Qt::Key_Shift);
    QVERIFY(!canvas->isLineVisible());
    QCOMPARE(visibleSpy.size(), 1);
    // Hiding the line must report a change of visibility but not of the line, even though the
    // length then reads 0.
    QCOMPARE(lineSpy.size(), 0);
    QCOMPARE(canvas->lineLength(), 0);

    // Undoing the line puts the line start back, so the next Shift line starts where it did.
    harness.project->undoStack()->undo();
    QCOMPARE(canvas->linePoint1(), QPointF(2, 4));
}

// With no earlier stroke to continue from, the line starts at (0, 0). An end at (3, 0) gives four
// pixels, since the pixels at both ends belong to the line.
void tst_PixelTools::shiftLineBeforeAnyStrokeStartsAtTheOrigin()
{
    PixelToolsFixture fixture;
    CanvasHarness<> &harness = fixture.harness;
    const QImage before = harness.image()->copy();
    QTest::keyPress(&harness.window, Qt::Key_Shift, Qt::ShiftModifier);
    const QPoint end = harness.itemPointForScenePoint(QPoint(3, 0));
    harness.move(end);
    QTest::mousePress(&harness.window, Qt::LeftButton, Qt::ShiftModifier, end);
    QTest::mouseRelease(&harness.window, Qt::LeftButton, Qt::ShiftModifier, end);
    QCOMPARE(changedPixels(before, *harness.image()), pixelsOf({QRect(0, 0, 4, 1)}));
}

void tst_PixelTools::toolsAreForbiddenOnIndexedImages()
{
    CanvasHarness<> harness;
    // Set up before the project is attached, so the one signal expected below covers attaching and
    // the click together.
    QSignalSpy forbiddenSpy(harness.canvas, &ImageCanvas::toolsForbiddenChanged);
    QTemporaryDir dir;
    harness.attachIndexedImageProject(dir);
    const QImage before = harness.image()->copy();

    harness.click(harness.itemPointForPixel(2, 2));
    QVERIFY(harness.canvas->areToolsForbidden());
    QCOMPARE(harness.canvas->toolsForbiddenReason(),
            QStringLiteral("Image cannot be edited because its format is indexed 8-bit, which does not support modification."));
    QCOMPARE(forbiddenSpy.size(), 1);
    QCOMPARE(*harness.image(), before);
    QCOMPARE(harness.project->undoStack()->count(), 0);
}

// A click beside the image must give an error and no note request; a click inside it must give a
// request and no further error.
void tst_PixelTools::noteToolOutsideTheImageReportsAnError()
{
    PixelToolsFixture fixture;
    CanvasHarness<> &harness = fixture.harness;
    harness.canvas->setTool(ImageCanvas::NoteTool);
    QSignalSpy errorSpy(harness.canvas, &ImageCanvas::errorOccurred);
    QSignalSpy noteSpy(harness.canvas, &ImageCanvas::noteCreationRequested);

    // The image's corner is at (20, 10), so item point (5, 5) lies to the left of it and above it.
    harness.click(QPoint(5, 5));
    QCOMPARE(errorSpy.size(), 1);
    QCOMPARE(errorSpy.first().first().toString(),
            QStringLiteral("Notes must be within the image boundaries."));
    QCOMPARE(noteSpy.size(), 0);

    harness.click(harness.itemPointForPixel(3, 3));
    QCOMPARE(noteSpy.size(), 1);
    QCOMPARE(errorSpy.size(), 1);
}

// Makes two kinds of edit, a stroke and a fill, then deletes the canvas and walks the undo stack
// down and up again, comparing bytes with the copy taken at each stage.
void tst_PixelTools::undoOutlivesTheCanvas()
{
    PixelToolsFixture fixture;
    CanvasHarness<> &harness = fixture.harness;
    harness.canvas->setToolSize(2);
    const QImage before = harness.image()->copy();
    fixture.stroke({QPoint(1, 1), QPoint(6, 1), QPoint(6, 4)});
    const QImage afterStroke = harness.image()->copy();
    harness.canvas->setTool(ImageCanvas::FillTool);
    // Pixel (10, 10) lies off the stroke, so the fill starts on the background colour.
    harness.click(harness.itemPointForPixel(10, 10));
    const QImage afterFill = harness.image()->copy();
    // At size 2 the pen covers one more column and row than the path. The part along row 1 takes
    // columns 1 to 7 of rows 1 and 2, and the part down column 6 takes columns 6 and 7 of rows 1
    // to 5. The corner they share is listed once.
    QCOMPARE(changedPixels(before, afterStroke), pixelsOf({QRect(1, 1, 7, 2), QRect(6, 1, 2, 5)}));
    QCOMPARE(afterFill.pixelColor(10, 10), foreground);

    // The commands reach the project alone: a canvas that the user interface dropped (as when
    // it reloads the document's canvas) is not needed to undo or redo its edits.
    delete std::exchange(harness.canvas, nullptr);
    // The harness's canvas pointer is null from here on, so the rest of the test works through the
    // project and must not send events to the canvas.
    QUndoStack *stack = harness.project->undoStack();
    QCOMPARE(stack->count(), 2);
    // The fill was the last edit, so it is undone first and redone last.
    stack->undo();
    QVERIFY(sameBytes(*harness.image(), afterStroke));
    stack->undo();
    QVERIFY(sameBytes(*harness.image(), before));
    stack->redo();
    QVERIFY(sameBytes(*harness.image(), afterStroke));
    stack->redo();
    QVERIFY(sameBytes(*harness.image(), afterFill));
}

VEXLO_TEST_MAIN(tst_PixelTools)

#include "tst_pixeltools.moc"
