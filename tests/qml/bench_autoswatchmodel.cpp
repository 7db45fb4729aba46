// The automatic swatch while the user draws on a large image with many colours: how long the GUI
// thread is held at the most, by an edit's update or by the handling of a result (goal: under
// 16 ms, one frame). Run on demand; see the README.
#include "canvas/imagecanvas.h"
#include "projects/imageproject.h"
#include "qml/autoswatchmodel.h"
#include "randomimage.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPainter>
#include <QTextStream>
#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("app.*.debug=false"));

    ImageProject project;
    project.createNew(2048, 2048, false);
    // 9,999 colours, so that one more drawn colour stays within the limit.
    *project.image() = randomImage(2048, 9999);
    ImageCanvas canvas;
    canvas.setProject(&project);
    AutoSwatchModel model;
    model.setCanvas(&canvas);
    while (model.isFindingUniqueColours())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);

    double longestStall = 0;
    const auto timed = [&longestStall](const auto &work) {
        QElapsedTimer timer;
        timer.start();
        work();
        longestStall = std::max(longestStall, timer.nsecsElapsed() / 1e6);
    };

    QElapsedTimer total;
    total.start();
    for (int stroke = 0; stroke < 100; ++stroke) {
        // A short stroke, then a frame's worth of events, as while drawing.
        timed([&] {
            QPainter painter(project.image());
            painter.setPen(QColor(1, 2, 3));
            painter.drawLine(stroke * 10, 100, stroke * 10 + 50, 300);
            painter.end();
            project.undoStack()->push(new QUndoCommand);
        });
        QElapsedTimer frame;
        frame.start();
        while (frame.elapsed() < 16)
            timed([] { QCoreApplication::processEvents(QEventLoop::AllEvents, 16); });
    }
    while (model.isFindingUniqueColours())
        timed([] { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100); });

    QTextStream(stdout) << QStringLiteral(
            "automatic swatch, 2048x2048, 10,000 colours, 100 strokes: longest GUI-thread stall "
            "%1 ms (goal under 16 ms), %2 colours at the end, %3 ms in all")
                    .arg(longestStall, 0, 'f', 1)
                    .arg(model.rowCount())
                    .arg(total.elapsed())
            << Qt::endl;
    return model.rowCount() == 10000 ? 0 : 1;
}
