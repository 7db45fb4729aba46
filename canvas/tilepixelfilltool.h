#ifndef TILEPIXELFILLTOOL_H
#define TILEPIXELFILLTOOL_H

#include "canvas/canvastool.h"

// The fill of the tile canvas's pixel mode: it fills an area of one colour inside the tile under
// the cursor, never beyond it, so every cell that shows the tile changes with it. A drag's fills
// are one undo step.
class TilePixelFillTool : public CanvasTool
{
    Q_OBJECT

public:
    using CanvasTool::CanvasTool;

    void release(const CanvasInput &input) override;

protected:
    void apply(const CanvasInput &input) override;
};

#endif // TILEPIXELFILLTOOL_H
