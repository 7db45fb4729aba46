/*
 * Turns a drag of the splitter's handle into positions of the splitter.
 */
#include "canvas/splitterdraghandler.h"

#include "canvas/canvasview.h"

SplitterDragHandler::SplitterDragHandler(CanvasView &view)
    : mView(view)
{}

bool SplitterDragHandler::press(const CanvasInput &input)
{
    // Returning false leaves the splitter unpressed when it is locked or the press misses the
    // handle.
    if (!mView.splitter()->isEnabled() || !mView.mouseOverSplitterHandle(input.itemPos))
        return false;
    mView.splitter()->setPressed(true);
    return true;
}

void SplitterDragHandler::move(const CanvasInput &input)
{
    // Checked again because the splitter may be locked during a drag; release() has no such check,
    // so the pressed state still ends.
    if (mView.splitter()->isEnabled())
        mView.splitter()->setPosition(input.itemPos.x() / mView.viewportSize().width());
}

void SplitterDragHandler::release(const CanvasInput &)
{
    mView.splitter()->setPressed(false);
}
