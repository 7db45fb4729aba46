/*
 * Repeats the one previous id for each position, as the shared command takes a list: three cells
 * of id 4 give 4, 4, 4.
 */
#include "commands/applytilefillcommand.h"

ApplyTileFillCommand::ApplyTileFillCommand(TilesetProject *project,
        const QList<QPoint> &tilePositions, int previousId, int id, UndoCommand *parent)
    : TileIdsCommand(DebugForm::Fill, project, tilePositions,
            QList<int>(tilePositions.size(), previousId), id, parent)
{
    logConstructed();
}

int ApplyTileFillCommand::id() const
{
    return 6;
}
