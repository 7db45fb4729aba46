#ifndef TILETOOL_H
#define TILETOOL_H

#include "canvas/canvastool.h"

#include <QPoint>

#include <functional>

class Tile;
class TilesetProject;

// What the tools of the tile canvas's tile mode share: they act on whole cells of the grid, with
// the tile that the canvas holds as its pen tile.
class TileTool : public CanvasTool
{
    Q_OBJECT

public:
    using PenTile = std::function<Tile *()>;

    TileTool(ToolOptions *options, PenTile penTile);

protected:
    // The project, with the cell (column, row) under the input; null when that cell is outside
    // the grid.
    TilesetProject *cellUnder(const CanvasInput &input, QPoint &cell) const;
    // The id that the pen puts into cells: the pen tile's, or -1 (empty) without one.
    int penTileId() const;

private:
    PenTile mPenTile;
};

#endif // TILETOOL_H
