#ifndef TILEPICKERTOOL_H
#define TILEPICKERTOOL_H

#include "canvas/canvastool.h"

#include <functional>

class Tile;

// The eyedropper of the tile mode: a press makes the tile of the cell under it the pen tile.
class TilePickerTool : public CanvasTool
{
    Q_OBJECT

public:
    using PickTile = std::function<void(Tile *)>;

    TilePickerTool(ToolOptions *options, PickTile pickTile);

protected:
    void apply(const CanvasInput &input) override;

private:
    PickTile mPickTile;
};

#endif // TILEPICKERTOOL_H
