#ifndef TILEPENTOOL_H
#define TILEPENTOOL_H

#include "canvas/tiletool.h"

// The tile pen and the tile eraser: a drag puts the pen tile into each cell it passes, or empties
// it; the whole drag is one undo step.
class TilePenTool : public TileTool
{
    Q_OBJECT

public:
    using TileTool::TileTool;

    void release(const CanvasInput &input) override;

protected:
    void apply(const CanvasInput &input) override;
};

#endif // TILEPENTOOL_H
