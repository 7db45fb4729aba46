#include "canvas/canvaszoominput.h"

#include "canvas/canvaspane.h"
#include "canvas/canvasview.h"

#include <QEasingCurve>
#include <QNativeGestureEvent>
#include <QWheelEvent>

CanvasZoomInput::CanvasZoomInput(CanvasView &view)
    : mView(view)
{}

bool CanvasZoomInput::wheel(const QWheelEvent *event, bool gesturesEnabled)
{
    CanvasPane *pane = mView.currentPane();
    if (!pane)
        return false;

    pane->setSceneCentered(false);

    const QPoint pixelDelta = event->pixelDelta();
    const QPoint angleDelta = event->angleDelta();
    if (gesturesEnabled) {
        if (pixelDelta.isNull())
            return true;
        pane->setOffset(pane->offset() + QPointF(pixelDelta) * 0.1);
        mView.requestContentPaint(mView.currentPaneIndex());
        return true;
    }

    qreal zoomLevel = 0;
    if (!pixelDelta.isNull())
        zoomLevel = pane->zoomLevel() + pixelDelta.y() * 0.01;
    else if (!angleDelta.isNull())
        zoomLevel = pane->zoomLevel() + (angleDelta.y() > 0 ? 1 : -1);
    else
        return true;

    if (qAbs(zoomLevel) > 1e-12)
        mView.applyZoom(zoomLevel, event->position().toPoint());
    return true;
}

bool CanvasZoomInput::nativeGesture(const QNativeGestureEvent *gesture)
{
    const Qt::NativeGestureType type = gesture->gestureType();
    if (type != Qt::BeginNativeGesture && type != Qt::EndNativeGesture
            && type != Qt::ZoomNativeGesture)
        return false;

    CanvasPane *pane = mView.currentPane();
    const qreal value = gesture->value();
    if (qAbs(value) <= 1e-12 || !pane)
        return true;

    pane->setSceneCentered(false);
    const qreal zoom = pane->zoomLevel();
    const qreal maxZoom = pane->maxZoomLevel();
    const qreal factor = qMax(
            3.0, QEasingCurve(QEasingCurve::OutQuart).valueForProgress(zoom / maxZoom) * 10);
    mView.applyZoom(zoom + factor * value, gesture->position().toPoint());
    return true;
}
