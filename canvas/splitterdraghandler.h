#ifndef SPLITTERDRAGHANDLER_H
#define SPLITTERDRAGHANDLER_H

#include "canvas/canvasinputhandler.h"

class CanvasView;

// Moves the splitter between the panes while its handle is dragged.
class SplitterDragHandler : public CanvasInputHandler
{
public:
    explicit SplitterDragHandler(CanvasView &view);

    bool press(const CanvasInput &input) override;
    void move(const CanvasInput &input) override;
    void release(const CanvasInput &input) override;

private:
    CanvasView &mView;
};

#endif // SPLITTERDRAGHANDLER_H
