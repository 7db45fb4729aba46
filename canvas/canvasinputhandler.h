#ifndef CANVASINPUTHANDLER_H
#define CANVASINPUTHANDLER_H

#include <QPoint>
#include <QPointF>

// One mouse event as the canvas hands it on: where it is in the item and in the scene, the button
// held, and whether Shift is held (pen lines, greedy fills).
struct CanvasInput
{
    QPoint itemPos;
    QPointF scenePos;
    // The scene pixel under the cursor.
    QPoint scenePixel;
    Qt::MouseButton button = Qt::NoButton;
    bool shift = false;
};

// Something on the canvas that mouse drags can work: the canvas asks its handlers in turn whether
// they take a press, ending with the current tool, and the one that takes it gets the drag's
// moves and its release. Whatever lies over the image (the splitter, and later rulers, guides
// and notes) is asked before the tool.
class CanvasInputHandler
{
public:
    virtual ~CanvasInputHandler();

    // Whether the handler takes the press.
    virtual bool press(const CanvasInput &input) = 0;
    virtual void move(const CanvasInput &input) = 0;
    virtual void release(const CanvasInput &input) = 0;
};

#endif // CANVASINPUTHANDLER_H
