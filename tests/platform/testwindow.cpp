/*
 * Fills a window with one colour and logs the input it receives in public lists, in order of
 * arrival, for tests to compare. Key, mouse button, wheel and drag events end here; other types go
 * on to QRasterWindow, which the painting depends on.
 */
#include "testwindow.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QtPlugin>

// The tests that drive windows through the plugin link this library: they find the plugin
// registered.
Q_IMPORT_PLUGIN(QZerezUzaIntegrationPlugin)

TestWindow::TestWindow(QColor colour)
    : mColour(colour)
{}

void TestWindow::paintEvent(QPaintEvent *)
{
    // The temporary painter ends with this statement, before the window's contents are flushed.
    QPainter(this).fillRect(QRect(QPoint(), size()), mColour);
}

bool TestWindow::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto *key = static_cast<QKeyEvent *>(event);
        keys.append({event->type(), key->key(), key->text(), key->modifiers(), key->timestamp()});
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        clicks.append({event->type(), mouse->button(), mouse->buttons(), mouse->position(),
                mouse->globalPosition()});
        return true;
    }
    case QEvent::Wheel:
        wheelDeltas.append(static_cast<QWheelEvent *>(event)->angleDelta());
        return true;
    // Accepting is needed at this stage already, since Qt reports to the drag's source whether a
    // drop here would be taken.
    case QEvent::DragEnter:
    case QEvent::DragMove:
        static_cast<QDropEvent *>(event)->acceptProposedAction();
        return true;
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        droppedUrls.append(drop->mimeData()->urls());
        droppedFormats.append(drop->mimeData()->formats());
        drop->acceptProposedAction();
        return true;
    }
    default:
        return QRasterWindow::event(event);
    }
}
