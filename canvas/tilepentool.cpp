#include "canvas/tilepentool.h"

#include "canvas/tooloptions.h"
#include "commands/applytileerasercommand.h"
#include "commands/applytilepencommand.h"
#include "projects/tilesetproject.h"

void TilePenTool::release(const CanvasInput &)
{
    // Closes the stroke that the press opened.
    if (project()->isComposingMacro())
        project()->endMacro();
}

void TilePenTool::apply(const CanvasInput &input)
{
    QPoint cell;
    TilesetProject *tilesetProject = cellUnder(input, cell);
    if (!tilesetProject)
        return;

    const bool erasing = mOptions->effectiveTool(input.button) == CanvasTypes::EraserTool;
    const int previousId = tilesetProject->tileIdAtTilePos(cell);
    const int id = erasing ? -1 : penTileId();
    if (id == previousId)
        return;

    // Opening a macro while the stroke's macro is open does nothing, so the whole drag is one step.
    if (erasing) {
        tilesetProject->beginMacro(QStringLiteral("PixelEraserTool"));
        tilesetProject->addChange(new ApplyTileEraserCommand(tilesetProject, cell, previousId));
    } else {
        tilesetProject->beginMacro(QStringLiteral("TilePenTool"));
        tilesetProject->addChange(new ApplyTilePenCommand(tilesetProject, cell, previousId, id));
    }
}
