#ifndef STROKETOOL_H
#define STROKETOOL_H

#include "canvas/canvastool.h"

#include <QMetaObject>
#include <QPointF>

// The pen and the eraser: a drag draws segments from point to point, each a command of the
// stroke's macro, so that the stroke is one undo step. With Shift held a press draws a straight
// line from where the last segment ended (the line start). Undo and redo of strokes move the line
// start back and forth with them.
class StrokeTool : public CanvasTool
{
    Q_OBJECT

public:
    explicit StrokeTool(ToolOptions *options);

    void setProject(Project *project) override;

    bool press(const CanvasInput &input) override;
    void move(const CanvasInput &input) override;
    void release(const CanvasInput &input) override;

    QPointF lineStart() const;
    void resetLineStart();

protected:
    // Draws the segment from the line start to the input's point.
    void apply(const CanvasInput &input) override;

private:
    void onUndoIndexChanged(int index);

    QPointF mLineStart;
    QPointF mLastScenePos;
    int mUndoIndex = 0;
    QMetaObject::Connection mUndoStackConnection;
};

#endif // STROKETOOL_H
