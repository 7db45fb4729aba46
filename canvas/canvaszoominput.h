#ifndef CANVASZOOMINPUT_H
#define CANVASZOOMINPUT_H

class CanvasView;
class QNativeGestureEvent;
class QWheelEvent;

// Zooming and scrolling the current pane with the wheel, the touchpad and zoom gestures.
class CanvasZoomInput
{
public:
    explicit CanvasZoomInput(CanvasView &view);

    // A wheel turn zooms the current pane about the cursor; with gestures enabled, a touchpad
    // scroll moves the pane instead. False when there is no pane to act on.
    bool wheel(const QWheelEvent *event, bool gesturesEnabled);
    // Zooms by a pinch; false for gestures other than the zoom's.
    bool nativeGesture(const QNativeGestureEvent *gesture);

private:
    CanvasView &mView;
};

#endif // CANVASZOOMINPUT_H
