// Timing of the canvas's hot paths on a large layered project: one pen segment (command built,
// pushed and applied) and full repaints of a 1280 x 800 pane. Run by hand: bench_canvas [runs]

#include "benchmark.h"
#include "canvas/canvaspaneitem.h"
#include "canvas/layeredimagecanvas.h"
#include "commands/applypixellinecommand.h"
#include "projects/imagelayer.h"
#include "projects/layeredimageproject.h"
#include "stripedproject.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPainter>

int main(int argc, char *argv[])
{
    // The platform is read when the application object is built, so the default has to be set
    // before that. A platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("app.*=false"));
    // An argument that is not a number turns into 0 runs, not into the default of 10.
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 10;

    const int side = 4096;
    const int layerCount = 8;
    LayeredImageProject project;
    fillWithStripedLayers(project, side, layerCount);
    // Layer 4 of 8 is painted on, so there are layers both above and below it.
    project.setCurrentLayerIndex(layerCount / 2);

    LayeredImageCanvas canvas;
    canvas.setSize(QSizeF(1280, 800));
    canvas.setProject(&project);
    canvas.setToolSize(3);
    canvas.setPenForegroundColour(Qt::red);

    CanvasPaneItem paneItem;
    paneItem.setSize(QSizeF(1280, 800));
    paneItem.setCanvas(&canvas);
    paneItem.setPane(canvas.firstPane());
    paneItem.setPaneIndex(0);
    QImage target(1280, 800, QImage::Format_ARGB32_Premultiplied);
    const auto repaint = [&] {
        QPainter painter(&target);
        paneItem.paint(&painter);
    };

    benchmark("content image of 8 layers of 4096x4096 (cached)", runs,
            [&] { canvas.contentImage(); });
    for (int zoom : {1, 8}) {
        canvas.firstPane()->setZoomLevel(zoom);
        // The offset keeps the pane wholly inside the image: at zoom 1 it starts at scene pixel
        // 1000, at zoom 8 at pixel 125 and spans 160 x 100 pixels.
        canvas.firstPane()->setIntegerOffset(QPoint(-1000, -1000));
        benchmark(QByteArray("pane repaint 1280x800, 8 layers of 4096x4096, zoom ")
                        + QByteArray::number(zoom),
                runs, repaint);
    }
    // Changing a layer's visibility, opacity or place recomposes what the pane shows: at zoom 1
    // a whole 1280 x 800 pane of pixels, at zoom 8 a sixty-fourth of that.
    ImageLayer *topLayer = project.layerAt(0);
    for (int zoom : {1, 8}) {
        canvas.firstPane()->setZoomLevel(zoom);
        const QByteArray atZoom = ", zoom " + QByteArray::number(zoom);
        benchmark(
                "pane repaint after a layer was hidden or shown" + atZoom, runs,
                [&] { topLayer->setVisible(!topLayer->isVisible()); }, repaint);
        // An odd number of toggles leaves the layer hidden, so it is shown again before the next
        // measurement.
        topLayer->setVisible(true);
        benchmark(
                "pane repaint after a layer's opacity changed" + atZoom, runs,
                [&] { topLayer->setOpacity(topLayer->opacity() == 1.0 ? 0.0 : 1.0); }, repaint);
        topLayer->setOpacity(1.0);
        benchmark(
                "pane repaint after two layers changed places" + atZoom, runs,
                [&] { project.moveLayer(0, 1); }, repaint);
    }

    const PixelPen pen(Qt::black, 1, PixelPen::Square);
    int segment = 0;
    const auto nextSegment = [&] {
        // Each segment starts one pixel further right and drops a row after 2000: number 1999
        // starts at (2099, 100), number 2000 at (100, 101). The counter is shared, so the second
        // pen benchmark carries on where the first stopped.
        const QPointF from(100 + segment % 2000, 100 + segment / 2000);
        ++segment;
        return std::pair(from, from + QPointF(10, 0));
    };
    // The macro stays open across both pen benchmarks, so their segments are gathered into one
    // undo step, as in a single long stroke.
    project.beginMacro(QStringLiteral("PixelLineTool"));
    benchmark("pen segment of 10 pixels: command built and pushed", runs, [&] {
        const auto [from, to] = nextSegment();
        project.addChange(new ApplyPixelLineCommand(&project, project.currentLayerIndex(), pen,
                from, to, to, from, QPainter::CompositionMode_Source));
    });
    // The zoom of 8 is left over from the last pass of the loop above, so this has to stay after
    // it.
    benchmark("pen segment of 10 pixels with the repaint at zoom 8", runs, [&] {
        const auto [from, to] = nextSegment();
        project.addChange(new ApplyPixelLineCommand(&project, project.currentLayerIndex(), pen,
                from, to, to, from, QPainter::CompositionMode_Source));
        repaint();
    });
    project.endMacro();
    // The canvas lets go of the project while both still exist.
    canvas.setProject(nullptr);
    return 0;
}
