/*
 * Converts the scene pixel to a pixel within its tile, runs the flood fill there, and converts the
 * result back to scene pixels for the undo command.
 */
#include "canvas/tilepixelfilltool.h"

#include "canvas/tooloptions.h"
#include "commands/applytilecanvaspixelfillcommand.h"
#include "projects/tile.h"
#include "projects/tilesetfills.h"
#include "projects/tilesetproject.h"

void TilePixelFillTool::release(const CanvasInput &)
{
    // Closes the undo step that the press opened.
    if (project()->isComposingMacro())
        project()->endMacro();
}

void TilePixelFillTool::apply(const CanvasInput &input)
{
    auto *tilesetProject = qobject_cast<TilesetProject *>(project());
    const Tile *tile = tilesetProject ? tilesetProject->tileAt(input.scenePixel) : nullptr;
    if (!tile)
        return;

    const QSize tileSize = tilesetProject->tileSize();
    // Integer division drops the remainder: with 16 by 16 tiles, pixel (37, 20) has its cell's
    // corner at (32, 16) and starts the fill at (5, 4) in the tile.
    const QPoint cellTopLeft(input.scenePixel.x() / tileSize.width() * tileSize.width(),
            input.scenePixel.y() / tileSize.height() * tileSize.height());
    const QPoint start = input.scenePixel - cellTopLeft;
    const QColor targetColour = tile->pixelColor(start);
    const QColor replacementColour = mOptions->penColour(input.button);
    QList<QPoint> positions;
    tilesetPixelFloodFill(tile, start, targetColour, replacementColour, positions);
    // Leaving before beginMacro means that a fill without effect opens no undo step, which is why
    // release checks for an open one.
    if (positions.isEmpty())
        return;

    for (QPoint &position : positions)
        position += cellTopLeft;
    // Opening a macro while the press's macro is open does nothing, so a drag is one step.
    tilesetProject->beginMacro(QStringLiteral("PixelFillTool"));
    tilesetProject->addChange(new ApplyTileCanvasPixelFillCommand(
            tilesetProject, positions, targetColour, replacementColour));
}
