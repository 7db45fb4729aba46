/*
 * Moves the current pane's offset along with the mouse. An accepted press records the starting
 * point and offset, which each later move builds on.
 */
#include "canvas/panninghandler.h"

#include "canvas/canvasview.h"

PanningHandler::PanningHandler(CanvasView &view)
    : mView(view)
{}

void PanningHandler::setSpacePressed(bool spacePressed)
{
    mSpacePressed = spacePressed;
}

bool PanningHandler::pans(Qt::MouseButton button) const
{
    return mSpacePressed || button == Qt::MiddleButton;
}

bool PanningHandler::press(const CanvasInput &input)
{
    if (!pans(input.button))
        return false;

    mPressPos = input.itemPos;
    if (mView.currentPane())
        mPaneOffsetBeforePress = mView.currentPane()->integerOffset();
    return true;
}

void PanningHandler::move(const CanvasInput &input)
{
    CanvasPane *pane = mView.currentPane();
    // Without a current pane (after a reset) there is nothing to pan.
    if (!pane)
        return;
    pane->setSceneCentered(false);
    // Measured from the press, not from the last move: pressed at (100, 50) with offset (20, 10),
    // a move to (130, 45) gives (50, 5).
    pane->setIntegerOffset(mPaneOffsetBeforePress + (input.itemPos - mPressPos));
    mView.requestContentPaint(mView.currentPaneIndex());
}

void PanningHandler::release(const CanvasInput &) {}
