/*
 * Checks that what a LayeredImageCanvas shows and edits agrees with its LayeredImageProject. Most
 * tests build a LayeredFixture, which joins a two-layer project to a canvas in a CanvasHarness.
 * They then change the project directly or send mouse and key events, and compare layer images,
 * signal counts or contentImage(). The last two tests use project->flattenedImage() as the
 * reference that the canvas must match after strokes, undo and layer changes. In each test the
 * canvas is detached, or its harness destroyed, before the project it shows goes away.
 */
#include "canvas/layeredimagecanvas.h"
#include "canvasharness.h"
#include "layeredtestutils.h"
#include "projects/imagelayer.h"
#include "testregistry.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

using LayeredTestUtils::projectWithLayers;

namespace {

// Unlike the red, green and white of the fixture's layers, so a drawn pixel can be told from a
// layer's own.
const QColor pen(0, 0, 255);

} // namespace

// The layered canvas: the current layer is edited, the panes show the visible layers with the
// current layer's preview in its place, and a hidden current layer can't be edited.
class tst_LayeredImageCanvas : public QObject
{
    Q_OBJECT

private slots:
    void editsGoToTheCurrentLayer();
    void previewSitsInItsLayersPlace();
    void hiddenCurrentLayerForbidsTools();
    void layerChangesRepaint();
    void leftProjectsNoLongerReachTheCanvas();
    void shownContentStaysTheFlattenedLayers();
    void partlyShownContentStaysTheFlattenedLayers();
};

// Two layers, index 0 on top, shown at zoom 4 with the image's corner at item point (20, 10).
// Pixel (x, y) starts at (20 + 4x, 10 + 4y), so pixel (3, 2) starts at (32, 18).
struct LayeredFixture
{
    LayeredFixture()
    {
        // Top first: an opaque white pixel at (4, 1) on the top layer covers what lies under it.
        project = projectWithLayers(
                {{QStringLiteral("top"), Qt::red}, {QStringLiteral("bottom"), Qt::green}});
        project->layerAt(0)->image()->setPixelColor(4, 1, Qt::white);
        harness = std::make_unique<CanvasHarness<LayeredImageCanvas>>(QSize(200, 100));
        canvas = harness->canvas;
        canvas->setProject(project.get());
        harness->setView(4, QPoint(20, 10));
        canvas->setPenForegroundColour(pen);
    }

    // Declared before the harness: members are destroyed in reverse order, so the harness goes
    // while the project still exists.
    std::unique_ptr<LayeredImageProject> project;
    std::unique_ptr<CanvasHarness<LayeredImageCanvas>> harness;
    // Borrowed from the harness, so it must not be used after the harness is gone.
    LayeredImageCanvas *canvas = nullptr;
};

void tst_LayeredImageCanvas::editsGoToTheCurrentLayer()
{
    LayeredFixture fixture;
    LayeredImageProject *project = fixture.project.get();
    project->setCurrentLayerIndex(1);
    // Copies taken before the click are the reference for the layer that must stay untouched and,
    // after undo, for the edited one.
    const QImage top = project->layerAt(0)->image()->copy();
    const QImage bottom = project->layerAt(1)->image()->copy();

    fixture.harness->click(fixture.harness->itemPointForPixel(3, 2));
    QCOMPARE(project->layerAt(1)->image()->pixelColor(3, 2), pen);
    QCOMPARE(*project->layerAt(0)->image(), top);
    QCOMPARE(project->undoStack()->undoText(), QStringLiteral("PixelLineTool"));

    // Undo goes to the layer that was edited, whichever is current now.
    project->setCurrentLayerIndex(0);
    project->undoStack()->undo();
    QCOMPARE(*project->layerAt(1)->image(), bottom);
    QCOMPARE(*project->layerAt(0)->image(), top);
    project->undoStack()->redo();
    QCOMPARE(project->layerAt(1)->image()->pixelColor(3, 2), pen);
}

// A click at (2, 1) sets the line start; Shift and a move to (6, 1) then preview a line on the
// bottom layer. The top layer's white pixel at (4, 1) must still cover it, while (3, 1) and (6, 1)
// show the pen.
void tst_LayeredImageCanvas::previewSitsInItsLayersPlace()
{
    LayeredFixture fixture;
    CanvasHarness<LayeredImageCanvas> &harness = *fixture.harness;
    LayeredImageProject *project = fixture.project.get();
    project->setCurrentLayerIndex(1);

    harness.click(harness.itemPointForScenePoint(QPoint(2, 1)));
    QTest::keyPress(&harness.window, Qt::Key_Shift, Qt::ShiftModifier);
    harness.move(harness.itemPointForScenePoint(QPoint(6, 1)));
    QVERIFY(fixture.canvas->isLineVisible());

    const QImage content = fixture.canvas->contentImage();
    QCOMPARE(content.pixelColor(3, 1), pen);
    QCOMPARE(content.pixelColor(4, 1), QColor(Qt::white));
    QCOMPARE(content.pixelColor(6, 1), pen);
    // The layers' own pixels, red from the top one and green from the bottom one, must remain
    // around the preview.
    QCOMPARE(content.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(content.pixelColor(1, 0), QColor(Qt::green));
    // Only the panes show it.
    QCOMPARE(project->layerAt(1)->image()->pixelColor(3, 1), QColor(Qt::transparent));

    // A hidden layer takes its preview with it.
    project->layerAt(1)->setVisible(false);
    QCOMPARE(fixture.canvas->contentImage().pixelColor(3, 1), QColor(Qt::transparent));
    QTest::keyRelease(&harness.window, Qt::Key_Shift);
}

// Layer 0 is current at first, so hiding it forbids the tools and emits one signal. After that the
// state follows both the current index and the visibility of that layer: index 1 is allowed, index
// 0 is forbidden again, and showing layer 0 lifts the ban.
void tst_LayeredImageCanvas::hiddenCurrentLayerForbidsTools()
{
    LayeredFixture fixture;
    CanvasHarness<LayeredImageCanvas> &harness = *fixture.harness;
    LayeredImageProject *project = fixture.project.get();
    const QImage before = project->layerAt(0)->image()->copy();

    QSignalSpy forbiddenSpy(fixture.canvas, &ImageCanvas::toolsForbiddenChanged);
    project->layerAt(0)->setVisible(false);
    QCOMPARE(forbiddenSpy.size(), 1);
    QCOMPARE(fixture.canvas->toolsForbiddenReason(),
            QStringLiteral("This layer cannot be edited because it is hidden."));

    harness.click(harness.itemPointForPixel(2, 2));
    QCOMPARE(*project->layerAt(0)->image(), before);
    // Neither the refused click nor setVisible() called directly on the layer may leave an undo
    // step.
    QCOMPARE(project->undoStack()->count(), 0);

    // A visible layer below doesn't help; another current layer does.
    project->setCurrentLayerIndex(1);
    QVERIFY(!fixture.canvas->areToolsForbidden());
    project->setCurrentLayerIndex(0);
    QVERIFY(fixture.canvas->areToolsForbidden());

    project->layerAt(0)->setVisible(true);
    QVERIFY(!fixture.canvas->areToolsForbidden());
    harness.click(harness.itemPointForPixel(2, 2));
    QCOMPARE(project->layerAt(0)->image()->pixelColor(2, 2), pen);
}

// Counts repaint requests. A change that can alter the shown image must ask for one, and a change
// to a hidden layer's opacity must not. Clearing the spy between steps ties a count to the change
// just before it.
void tst_LayeredImageCanvas::layerChangesRepaint()
{
    LayeredFixture fixture;
    LayeredImageProject *project = fixture.project.get();
    QSignalSpy paintSpy(fixture.canvas, &ImageCanvas::contentPaintRequested);

    project->layerAt(1)->setVisible(false);
    QCOMPARE(paintSpy.size(), 1);
    paintSpy.clear();
    // Layer 1 was hidden above, so its opacity can't affect the picture and 0 requests are
    // expected. The same change on the visible layer 0 gives 1.
    project->layerAt(1)->setOpacity(0.5);
    QCOMPARE(paintSpy.size(), 0);
    project->layerAt(0)->setOpacity(0.5);
    QCOMPARE(paintSpy.size(), 1);

    paintSpy.clear();
    // The number of requests for adding a layer is left open; at least one is required.
    project->addNewLayer();
    QVERIFY(!paintSpy.isEmpty());
    // The added layer is followed too.
    paintSpy.clear();
    project->layerAt(0)->setVisible(false);
    project->layerAt(1)->setVisible(false);
    QCOMPARE(paintSpy.size(), 2);

    paintSpy.clear();
    // The images handed over are those the project itself returned, and the call must still ask
    // for a repaint.
    project->doMoveContents(project->layerImages());
    QVERIFY(!paintSpy.isEmpty());
}

// After the canvas moves to another project, changes to the old one must not cause repaints,
// whether they touch a layer the canvas used to show or add a new one.
void tst_LayeredImageCanvas::leftProjectsNoLongerReachTheCanvas()
{
    LayeredFixture fixture;
    auto other = projectWithLayers({{QStringLiteral("only"), Qt::blue}});
    ImageLayer *oldLayer = fixture.project->layerAt(0);
    fixture.canvas->setProject(other.get());

    // Created after the switch, so that a repaint caused by setProject() itself isn't counted.
    QSignalSpy paintSpy(fixture.canvas, &ImageCanvas::contentPaintRequested);
    oldLayer->setVisible(false);
    oldLayer->setOpacity(0.3);
    fixture.project->addNewLayer();
    QCOMPARE(paintSpy.size(), 0);
    QCOMPARE(fixture.canvas->currentProjectImage(), other->layerAt(0)->image());
    // The other project is declared after the fixture and so is destroyed before it; the canvas
    // has to let go of it first.
    fixture.canvas->setProject(nullptr);
}

// Draws a stroke on both layers, undoes the two and redoes one, then changes pixels, opacity and
// order directly, comparing after each change. Index 1 was selected last, so the second undo
// changes layer 0 while another layer is current.
void tst_LayeredImageCanvas::shownContentStaysTheFlattenedLayers()
{
    LayeredFixture fixture;
    CanvasHarness<LayeredImageCanvas> &harness = *fixture.harness;
    LayeredImageProject *project = fixture.project.get();
    LayeredImageCanvas *canvas = fixture.canvas;
    // Semi-transparent layers, so that any difference in the order or rounding of blending shows.
    project->layerAt(0)->image()->fill(QColor(250, 10, 10, 100));
    project->layerAt(1)->image()->fill(QColor(10, 250, 10, 150));
    canvas->setPenForegroundColour(QColor(20, 20, 250, 90));
    canvas->setToolSize(2);
    // Whole images are compared with no tolerance, so a rounding difference of one in a channel
    // fails.
    const auto check = [&] {
        return canvas->contentImage() == project->flattenedImage();
    };
    QVERIFY(check());

    // Needs at least one point. The cursor reaches the first pixel before the press, and the
    // content is checked after each later move, while the stroke is still open.
    const auto stroke = [&](const QList<QPoint> &pixels) {
        harness.move(harness.itemPointForPixel(pixels.first().x(), pixels.first().y()));
        harness.press(harness.itemPointForPixel(pixels.first().x(), pixels.first().y()));
        for (const QPoint &pixel : pixels.mid(1)) {
            harness.move(harness.itemPointForPixel(pixel.x(), pixel.y()));
            QVERIFY(check());
        }
        harness.release(harness.itemPointForPixel(pixels.last().x(), pixels.last().y()));
    };
    stroke({QPoint(1, 1), QPoint(5, 2), QPoint(7, 3)});
    QVERIFY(check());
    project->setCurrentLayerIndex(1);
    stroke({QPoint(0, 3), QPoint(6, 0)});
    QVERIFY(check());
    project->undoStack()->undo();
    QVERIFY(check());
    project->undoStack()->undo();
    QVERIFY(check());
    project->undoStack()->redo();
    QVERIFY(check());
    // Changes that aren't strokes on the current layer show too.
    project->layerAt(0)->image()->setPixelColor(2, 2, Qt::black);
    QVERIFY(check());
    // Written straight into the layer's image with no undo command, and contentImage() must still
    // show the new pixel.
    project->layerAt(1)->image()->setPixelColor(3, 3, Qt::black);
    QVERIFY(check());
    project->layerAt(0)->setOpacity(0);
    QVERIFY(check());
    project->moveCurrentLayerUp();
    QVERIFY(check());
}

// Runs 60 random steps, each with a new view and one layer change, edit or undo, and compares the
// pixels that the first pane shows whole. At zoom 4 the image takes 384 x 256 item points against
// a pane of 200 x 100, so much of it is out of view.
void tst_LayeredImageCanvas::partlyShownContentStaysTheFlattenedLayers()
{
    // An image larger than the pane shows at zoom 4, of semi-transparent layers of noise, so that
    // a part composed in the wrong order or left stale shows.
    const QSize size(96, 64);
    auto project = std::make_unique<LayeredImageProject>();
    project->createNew(size.width(), size.height(), true);
    for (int i = 1; i < 5; ++i)
        project->addNewLayer(size.width(), size.height(), true, false);
    // The fixed seed repeats the same sequence in each run, so a step number printed on failure
    // can be reached again.
    QRandomGenerator random(22);
    for (int i = 0; i < project->layerCount(); ++i) {
        QImage *image = project->layerAt(i)->image();
        for (int y = 0; y < size.height(); ++y) {
            // Setting the bit 0x40000000 puts alpha at 64 to 127 or 192 to 255, so no pixel is
            // fully transparent; the colour bits stay random.
            for (int x = 0; x < size.width(); ++x)
                image->setPixelColor(x, y, QColor::fromRgba(random.generate() | 0x40000000));
        }
    }
    CanvasHarness<LayeredImageCanvas> harness(QSize(200, 100));
    LayeredImageCanvas *canvas = harness.canvas;
    canvas->setProject(project.get());
    canvas->setPenForegroundColour(QColor(20, 20, 250, 90));

    // The pixels of the first pane that it shows whole.
    const auto shownPixels = [&] {
        const int zoom = canvas->firstPane()->integerZoomLevel();
        const QPoint offset = canvas->firstPane()->integerOffset();
        // Rounds up to the first whole pixel and down to the last. With an x offset of -10 at zoom
        // 4, the first is (10 + 3) / 4 = 3, since the left edge cuts pixel 2, and the last is (200
        // + 10) / 4 - 1 = 51. The 200 and 100 here must match the harness size.
        const QPoint first((-offset.x() + zoom - 1) / zoom, (-offset.y() + zoom - 1) / zoom);
        const QPoint last((200 - offset.x()) / zoom - 1, (100 - offset.y()) / zoom - 1);
        return QRect(first, last) & project->bounds();
    };
    const auto shownIsFlattened = [&] {
        const QRect shown = shownPixels();
        return canvas->contentImage().copy(shown) == project->flattenedImage().copy(shown);
    };

    for (int step = 0; step < 60; ++step) {
        // The offset goes from 0 to -183 across and from 0 to -155 down, so the enlarged image
        // covers the whole pane.
        harness.setView(4,
                QPoint(-random.bounded(size.width() * 4 - 200),
                        -random.bounded(size.height() * 4 - 100)));
        const int layer = random.bounded(project->layerCount());
        switch (random.bounded(5)) {
        case 0:
            project->setLayerVisible(layer, !project->layerAt(layer)->isVisible());
            break;
        case 1:
            project->setLayerOpacity(layer, QList<double>{0.0, 0.5, 1.0}.at(random.bounded(3)));
            break;
        case 2:
            project->setCurrentLayerIndex(layer);
            random.bounded(2) ? project->moveCurrentLayerUp() : project->moveCurrentLayerDown();
            break;
        case 3:
            project->setCurrentLayerIndex(layer);
            // A hidden current layer refuses tools, so such a step makes no edit. The pixel is
            // picked from the shown ones, which keeps the click inside both the pane and the
            // image.
            if (!canvas->areToolsForbidden()) {
                const QRect shown = shownPixels();
                harness.click(harness.itemPointForPixel(shown.x() + random.bounded(shown.width()),
                        shown.y() + random.bounded(shown.height())));
            }
            break;
        default:
            // QUndoStack::undo() does nothing when no step is left, so no check is needed first.
            project->undoStack()->undo();
            break;
        }
        QVERIFY2(shownIsFlattened(), qPrintable(QString::number(step)));
        // Now and then the whole image is shown, parts left stale until now among it.
        if (step % 7 == 6) {
            // At zoom 1 the 96 x 64 image fits in the pane, so whole images can be compared. This
            // happens at steps 6, 13 and so on up to 55; the next step returns to zoom 4.
            harness.setView(1, QPoint(0, 0));
            QVERIFY2(canvas->contentImage() == project->flattenedImage(),
                    qPrintable(QString::number(step)));
        }
    }
    canvas->setProject(nullptr);
}

VEXLO_TEST_MAIN(tst_LayeredImageCanvas)

#include "tst_layeredimagecanvas.moc"
