/*
 * Looks up the tile under the input and hands it to the callback given at construction.
 */
#include "canvas/tilepickertool.h"

#include "projects/tilesetproject.h"

TilePickerTool::TilePickerTool(ToolOptions *options, PickTile pickTile)
    : CanvasTool(options)
    , mPickTile(std::move(pickTile))
{}

void TilePickerTool::apply(const CanvasInput &input)
{
    const auto *tilesetProject = qobject_cast<const TilesetProject *>(project());
    if (!tilesetProject)
        return;
    // Where no tile is found the callback is not called, so the earlier pick stands.
    if (Tile *tile = tilesetProject->tileAt(input.scenePixel))
        mPickTile(tile);
}
