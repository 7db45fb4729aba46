#ifndef PANNINGHANDLER_H
#define PANNINGHANDLER_H

#include "canvas/canvasinputhandler.h"

class CanvasView;

// Drags the current pane's view about: with the middle button, or any button while Space is held.
class PanningHandler : public CanvasInputHandler
{
public:
    explicit PanningHandler(CanvasView &view);

    void setSpacePressed(bool spacePressed);
    // Whether a drag with the button held pans.
    bool pans(Qt::MouseButton button) const;

    bool press(const CanvasInput &input) override;
    void move(const CanvasInput &input) override;
    void release(const CanvasInput &input) override;

private:
    CanvasView &mView;
    bool mSpacePressed = false;
    QPoint mPressPos;
    QPoint mPaneOffsetBeforePress;
};

#endif // PANNINGHANDLER_H
