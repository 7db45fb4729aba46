/*
 * Gives the tile tools their shared first steps: finding the project and cell under the input, and
 * asking a callback for the current pen tile.
 */
#include "canvas/tiletool.h"

#include "projects/tile.h"
#include "projects/tilesetproject.h"

#include <cmath>

TileTool::TileTool(ToolOptions *options, PenTile penTile)
    : CanvasTool(options)
    , mPenTile(std::move(penTile))
{}

TilesetProject *TileTool::cellUnder(const CanvasInput &input, QPoint &cell) const
{
    auto *tilesetProject = qobject_cast<TilesetProject *>(project());
    // Both sizes are divisors below.
    if (!tilesetProject || tilesetProject->tileWidth() < 1 || tilesetProject->tileHeight() < 1)
        return nullptr;
    // Rounded down, so that the pixels left of and above the canvas are outside the grid too.
    cell = QPoint(int(std::floor(qreal(input.scenePixel.x()) / tilesetProject->tileWidth())),
            int(std::floor(qreal(input.scenePixel.y()) / tilesetProject->tileHeight())));
    // The cell is written even when it is out of bounds, so callers must test the returned project
    // before using it.
    return tilesetProject->isTilePosWithinBounds(cell) ? tilesetProject : nullptr;
}

int TileTool::penTileId() const
{
    const Tile *tile = mPenTile();
    // Having no pen tile gives -1, the same id that erasing puts into a cell.
    return tile ? tile->id() : -1;
}
