/*
 * Turns wheel movement and pinches into changes of the current pane's zoom level or offset. Both
 * handlers clear the pane's centred flag before moving it and leave the zooming to
 * CanvasView::applyZoom(), with the event's position as its anchor. The result tells ImageCanvas
 * whether the event was dealt with or should go on.
 */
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
        // A tenth of the scroll is applied: a delta of (0, 30) moves the offset by (0, 3).
        pane->setOffset(pane->offset() + QPointF(pixelDelta) * 0.1);
        mView.requestContentPaint(mView.currentPaneIndex());
        return true;
    }

    // Only the vertical part zooms: a sideways turn (a tilt wheel, a touchpad's sideways scroll)
    // leaves the zoom alone.
    const int verticalTurn = pixelDelta.isNull() ? angleDelta.y() : pixelDelta.y();
    if (verticalTurn == 0)
        return true;

    // A wheel notch counts as one whole level whatever its angle, while 25 pixels of touchpad
    // movement add 0.25.
    const qreal zoomLevel = pixelDelta.isNull() ? pane->zoomLevel() + (verticalTurn > 0 ? 1 : -1)
                                                : pane->zoomLevel() + verticalTurn * 0.01;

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
    // The curve makes pinches stronger as the zoom grows, between 3 and 10: at half the maximum it
    // gives 0.9375 * 10 = 9.375, at a twentieth about 1.9, raised to 3.
    const qreal factor = qMax(
            3.0, QEasingCurve(QEasingCurve::OutQuart).valueForProgress(zoom / maxZoom) * 10);
    mView.applyZoom(zoom + factor * value, gesture->position().toPoint());
    return true;
}
