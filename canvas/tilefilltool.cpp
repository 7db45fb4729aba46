/*
 * Turns a press into a single command that holds the whole list of connected cells with their old
 * and new tile ids.
 */
#include "canvas/tilefilltool.h"

#include "commands/applytilefillcommand.h"
#include "projects/projectutils.h"
#include "projects/tilesetfills.h"
#include "projects/tilesetproject.h"

void TileFillTool::apply(const CanvasInput &input)
{
    QPoint start;
    TilesetProject *tilesetProject = cellUnder(input, start);
    if (!tilesetProject)
        return;

    const int previousId = tilesetProject->tileIdAtTilePos(start);
    const int id = penTileId();
    // Filling with the tile already there would change nothing, so no undo step is made. Without a
    // pen tile the id is -1, which empties the cells.
    if (id == previousId)
        return;

    QList<QPoint> cells;
    tilesetTileFloodFill(tilesetProject, start, previousId, id, cells);
    if (cells.isEmpty())
        return;

    ProjectUtils::addChangeInMacro(tilesetProject,
            QStringLiteral("TileFillTool"),
                    new ApplyTileFillCommand(tilesetProject, cells, previousId, id));
}
