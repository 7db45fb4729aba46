/*
 * Feeds hand-made input straight to the canvas tools and checks the pixels, undo steps, pen
 * colours and signals that come out. Apart from the layer test, the tests build a ToolFixture,
 * whose drag() turns a list of scene points into one press, some moves and one release on a tool
 * sharing the fixture's options and project. The pixel tests copy the image first and compare it
 * with the result, then often undo and redo. Tests prepare images by writing pixels directly,
 * which bypasses the undo stack, so the stack counts reflect only what the tool did.
 */
#include "canvas/eyedropper.h"
#include "canvas/noteplacementtool.h"
#include "canvas/pixelfilltool.h"
#include "canvas/stroketool.h"
#include "canvas/tooloptions.h"
#include "layeredtestutils.h"
#include "pencolours.h"
#include "pixelcomparison.h"
#include "projects/imagelayer.h"
#include "projects/imageproject.h"
#include "testregistry.h"

#include <QSignalSpy>
#include <QTest>

using LayeredTestUtils::projectWithLayers;

namespace {

// Has to differ from the pen foreground, since the tests find painted pixels by comparing the
// image before and after.
const QColor imageColour(10, 200, 30);

// The third value is rounded, not floored: QPointF(1.5, 1.5).toPoint() is (2, 2), while a stroke
// there is expected to paint pixel (1, 1). Points with whole coordinates give the same pixel
// either way.
CanvasInput inputAt(
        const QPointF &scenePos, Qt::MouseButton button = Qt::LeftButton, bool shift = false)
{
    return CanvasInput{QPoint(), scenePos, scenePos.toPoint(), button, shift};
}

// A tool on a new 10 x 8 image project filled with imageColour: no canvas or window,
// just the options and the project.
template<typename Tool>
struct ToolFixture
{
    // Extra arguments go to the tool's constructor after the options pointer, as with the textured
    // flag of PixelFillTool.
    template<typename... Args>
    explicit ToolFixture(Args... args)
        : tool(&options, args...)
    {
        project.createNew(10, 8, false);
        // Written directly to the image, so the undo stack is still empty when a test starts.
        project.image()->fill(imageColour);
        options.setPenForegroundColour(foreground);
        options.setPenBackgroundColour(penBackground);
        tool.setProject(&project);
    }

    QImage *image() { return project.image(); }
    QUndoStack *stack() { return project.undoStack(); }

    // The last step's undo puts back the image from before it exactly, and its redo the image
    // there is now.
    void verifyUndoRedo(const QImage &before)
    {
        // A deep copy, so that the undo below cannot alter it. The step ends up redone, leaving
        // the image and the stack position as they were on entry.
        const QImage after = image()->copy();
        stack()->undo();
        QVERIFY(sameBytes(*image(), before));
        stack()->redo();
        QVERIFY(sameBytes(*image(), after));
    }

    // A drag along the scene points, pressed at the first and released at the last.
    void drag(const QList<QPointF> &points, Qt::MouseButton button = Qt::LeftButton,
            bool shift = false)
    {
        // The press must be accepted even where the tool then does nothing, such as a fill at (-3,
        // 2). A failing QVERIFY returns from this helper only, so the calling test carries on. The
        // list must not be empty, because of first() and last().
        QVERIFY(tool.press(inputAt(points.first(), button, shift)));
        // With a single point mid(1) is empty, so the drag becomes a plain click.
        for (const QPointF &point : points.mid(1))
            tool.move(inputAt(point, button, shift));
        tool.release(inputAt(points.last(), button, shift));
    }

    // The tool holds a pointer to the options and is given the project, so it comes last: it is
    // constructed after both and destroyed before them.
    ImageProject project;
    ToolOptions options;
    Tool tool;
};

} // namespace

// The tools on their own, fed presses, moves and releases in scene coordinates.
class tst_CanvasTools : public QObject
{
    Q_OBJECT

private slots:
    void strokeIsOneUndoStepPerDrag_data();
    void strokeIsOneUndoStepPerDrag();
    void shiftLineStartsWhereTheLastStrokeEnded();
    void strokePaintsTheCurrentLayer();
    void fills_data();
    void fills();
    void eyeDropperSetsThePenColours();
    void noteToolRequestsNotesInsideTheImage();
};

void tst_CanvasTools::strokeIsOneUndoStepPerDrag_data()
{
    QTest::addColumn<CanvasTypes::Tool>("tool");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("undoText");
    QTest::addColumn<QColor>("expected");

    QTest::newRow("pen") << CanvasTypes::PenTool << Qt::LeftButton
                         << QStringLiteral("PixelLineTool") << foreground;
    // The right button turns the pen into an eraser, so this row expects the same undo text and
    // colour as the eraser row.
    QTest::newRow("pen, right button")
            << CanvasTypes::PenTool << Qt::RightButton
            << QStringLiteral("PixelEraserTool") << QColor(Qt::transparent);
    QTest::newRow("eraser") << CanvasTypes::EraserTool << Qt::LeftButton
                            << QStringLiteral("PixelEraserTool") << QColor(Qt::transparent);
}

void tst_CanvasTools::strokeIsOneUndoStepPerDrag()
{
    QFETCH(CanvasTypes::Tool, tool);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, undoText);
    QFETCH(QColor, expected);

    ToolFixture<StrokeTool> fixture;
    // StrokeTool serves both pen and eraser; the tool set in the options decides which one it acts
    // as.
    fixture.options.setTool(tool);
    const QImage before = fixture.image()->copy();
    fixture.drag({QPointF(1.5, 1.5), QPointF(4.5, 1.5), QPointF(4.5, 3.5)}, button);

    // Four pixels along the row y = 1 and two more down the column x = 4. The corner (4, 1)
    // belongs to both segments but is listed once. The comparison also depends on the order of the
    // list.
    QCOMPARE(changedPixels(before, *fixture.image()),
            (QList<QPoint>{QPoint(1, 1), QPoint(2, 1), QPoint(3, 1), QPoint(4, 1), QPoint(4, 2),
                    QPoint(4, 3)}));
    QCOMPARE(fixture.image()->pixelColor(4, 2), expected);
    // The release must have closed the macro: QUndoStack refuses to undo while one is open, which
    // would defeat verifyUndoRedo() below.
    QVERIFY(!fixture.project.isComposingMacro());
    QCOMPARE(fixture.stack()->count(), 1);
    QCOMPARE(fixture.stack()->undoText(), undoText);
    // One child for the press and one for each of the two moves; the release at the last point
    // adds none.
    QCOMPARE(fixture.stack()->command(0)->childCount(), 3);
    fixture.verifyUndoRedo(before);
}

void tst_CanvasTools::shiftLineStartsWhereTheLastStrokeEnded()
{
    ToolFixture<StrokeTool> fixture;
    fixture.drag({QPointF(1.5, 1.5)});
    // The line start keeps the exact scene position, not a rounded pixel.
    QCOMPARE(fixture.tool.lineStart(), QPointF(1.5, 1.5));
    const QImage afterClick = fixture.image()->copy();

    fixture.drag({QPointF(5.5, 1.5)}, Qt::LeftButton, true);
    // The line runs from x = 1.5 to x = 5.5, but pixel (1, 1) already has the pen colour from the
    // click, so only x = 2 to 5 count as changed.
    QCOMPARE(changedPixels(afterClick, *fixture.image()),
            (QList<QPoint>{QPoint(2, 1), QPoint(3, 1), QPoint(4, 1), QPoint(5, 1)}));
    QCOMPARE(fixture.tool.lineStart(), QPointF(5.5, 1.5));

    // Undo and redo move the line start with the strokes.
    fixture.stack()->undo();
    QCOMPARE(fixture.tool.lineStart(), QPointF(1.5, 1.5));
    QVERIFY(sameBytes(*fixture.image(), afterClick));
    fixture.stack()->redo();
    QCOMPARE(fixture.tool.lineStart(), QPointF(5.5, 1.5));
    fixture.stack()->undo();
    fixture.stack()->undo();
    // With the first click undone as well, the line start stays at that click's own point.
    QCOMPARE(fixture.tool.lineStart(), QPointF(1.5, 1.5));
}

void tst_CanvasTools::strokePaintsTheCurrentLayer()
{
    // The tool fixture holds a plain ImageProject, so the parts are set up by hand here, again
    // with the tool declared last.
    auto project = projectWithLayers({{QStringLiteral("top"), Qt::transparent},
            {QStringLiteral("bottom"), Qt::transparent}});
    project->setCurrentLayerIndex(1);
    ToolOptions options;
    options.setPenForegroundColour(foreground);
    StrokeTool tool(&options);
    tool.setProject(project.get());
    const QImage top = project->layerAt(0)->image()->copy();
    const QImage bottom = project->layerAt(1)->image()->copy();
    // Attached after the setup, so it counts only the signals of the stroke.
    QSignalSpy pixelsSpy(project.get(), &Project::pixelsChanged);

    QVERIFY(tool.press(inputAt(QPointF(2.5, 2.5))));
    tool.release(inputAt(QPointF(2.5, 2.5)));
    QCOMPARE(project->layerAt(1)->image()->pixelColor(2, 2), foreground);
    QVERIFY(sameBytes(*project->layerAt(0)->image(), top));
    QCOMPARE(pixelsSpy.size(), 1);
    // The first signal argument is the layer index, the second the changed area. The area is only
    // required to contain the pixel, so it may be larger than the stroke.
    QCOMPARE(pixelsSpy.first().first().toInt(), 1);
    QVERIFY(pixelsSpy.first().at(1).toRect().contains(QPoint(2, 2)));

    // Undo reaches the layer it was made for, whichever is current by then.
    project->setCurrentLayerIndex(0);
    // This single undo has to reach the stroke, so switching the current layer must not add an
    // undo step of its own.
    project->undoStack()->undo();
    QVERIFY(sameBytes(*project->layerAt(1)->image(), bottom));
    QVERIFY(sameBytes(*project->layerAt(0)->image(), top));
}

void tst_CanvasTools::fills_data()
{
    QTest::addColumn<bool>("textured");
    QTest::addColumn<bool>("greedy");
    QTest::addColumn<QString>("undoText");

    // The rows cover the four combinations of the two flags, each with its own undo text.
    QTest::newRow("flood") << false << false << QStringLiteral("PixelFillTool");
    QTest::newRow("greedy") << false << true << QStringLiteral("GreedyPixelFillTool");
    QTest::newRow("textured") << true << false << QStringLiteral("PixelTexturedFillTool");
    QTest::newRow("greedy textured")
            << true << true << QStringLiteral("GreedyPixelTexturedFillTool");
}

void tst_CanvasTools::fills()
{
    QFETCH(bool, textured);
    QFETCH(bool, greedy);
    QFETCH(QString, undoText);

    ToolFixture<PixelFillTool> fixture(textured);
    // A wall across the image: a flood fill stays on its side, a greedy one crosses it.
    for (int y = 0; y < 8; ++y)
        fixture.image()->setPixelColor(5, y, Qt::black);
    // Copied after the wall is drawn, so the wall does not count as a change.
    const QImage before = fixture.image()->copy();

    // Greedy filling is chosen by holding Shift, whereas textured filling was chosen when the tool
    // was constructed.
    fixture.drag({QPointF(1, 1)}, Qt::LeftButton, greedy);
    QCOMPARE(fixture.stack()->count(), 1);
    QCOMPARE(fixture.stack()->undoText(), undoText);
    const QImage after = fixture.image()->copy();
    const QList<QPoint> changed = changedPixels(before, after);
    // Greedy: the 80 pixels less the 8 of the wall, so 72. Flood: columns 0 to 4 over 8 rows, so
    // 40. The textured rows expect the same counts, so each texture pixel must differ from
    // imageColour.
    QCOMPARE(changed.size(), greedy ? 9 * 8 : 5 * 8);
    QVERIFY(changed.contains(QPoint(1, 1)));
    // (8, 1) lies beyond the wall at x = 5, so only a greedy fill may reach it.
    QCOMPARE(changed.contains(QPoint(8, 1)), greedy);
    if (!textured)
        QCOMPARE(after.pixelColor(1, 1), foreground);

    // Outside the image the fill is refused, without an undo step.
    fixture.drag({QPointF(-3, 2)}, Qt::LeftButton, greedy);
    QCOMPARE(fixture.stack()->count(), 1);
    // The refused fill left nothing on the stack, so this undoes and redoes the first fill.
    fixture.verifyUndoRedo(before);
}

void tst_CanvasTools::eyeDropperSetsThePenColours()
{
    ToolFixture<EyeDropper> fixture;
    fixture.image()->setPixelColor(3, 3, Qt::yellow);
    fixture.drag({QPointF(3, 3)});
    QCOMPARE(fixture.options.penForegroundColour(), QColor(Qt::yellow));
    fixture.drag({QPointF(1, 1)}, Qt::RightButton);
    // The right button sets the background and must leave the yellow foreground alone.
    QCOMPARE(fixture.options.penBackgroundColour(), imageColour);
    QCOMPARE(fixture.options.penForegroundColour(), QColor(Qt::yellow));

    // A drag picks at each point; outside the image nothing is picked.
    fixture.drag({QPointF(3, 3), QPointF(1, 1), QPointF(20, 1)});
    // The drag picks yellow at (3, 3), then imageColour at (1, 1). The point (20, 1) is off the 10
    // pixel wide image, so the previous pick stands.
    QCOMPARE(fixture.options.penForegroundColour(), imageColour);
    QCOMPARE(fixture.stack()->count(), 0);
}

void tst_CanvasTools::noteToolRequestsNotesInsideTheImage()
{
    ToolFixture<NotePlacementTool> fixture;
    QSignalSpy noteSpy(&fixture.tool, &NotePlacementTool::noteCreationRequested);
    QSignalSpy errorSpy(&fixture.tool, &CanvasTool::errorOccurred);
    // The last pixel of the 10 x 8 image. The next drag, at x = 10, is the first column outside
    // it.
    fixture.drag({QPointF(9, 7)});
    QCOMPARE(noteSpy.size(), 1);
    fixture.drag({QPointF(10, 7)});
    QCOMPARE(noteSpy.size(), 1);
    // The spy covers both drags, so a count of one also shows that the valid placement reported no
    // error.
    QCOMPARE(errorSpy.size(), 1);
    QCOMPARE(errorSpy.first().first().toString(),
            QStringLiteral("Notes must be within the image boundaries."));
}

// The moc include below is needed because the Q_OBJECT class is defined in this source file.
VEXLO_TEST_MAIN(tst_CanvasTools)

#include "tst_canvastools.moc"
