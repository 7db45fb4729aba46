#ifndef TILEFILLTOOL_H
#define TILEFILLTOOL_H

#include "canvas/tiletool.h"

// The tile fill: a press puts the pen tile into the cell under it and every cell connected to it
// (left, right, up, down) that holds the same tile, as one undo step.
class TileFillTool : public TileTool
{
    Q_OBJECT

public:
    using TileTool::TileTool;

protected:
    void apply(const CanvasInput &input) override;
};

#endif // TILEFILLTOOL_H
