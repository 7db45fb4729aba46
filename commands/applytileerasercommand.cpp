/*
 * Empties a cell by giving TileIdsCommand its position, its former id and -1 as the new id.
 */
#include "commands/applytileerasercommand.h"

ApplyTileEraserCommand::ApplyTileEraserCommand(
        TilesetProject *project, const QPoint &tilePos, int previousId, UndoCommand *parent)
    : TileIdsCommand(DebugForm::Erasure, project, {tilePos}, {previousId}, -1, parent)
{
    logConstructed();
}

int ApplyTileEraserCommand::id() const
{
    return 5;
}

bool ApplyTileEraserCommand::mergeWith(const QUndoCommand *command)
{
    const auto *other = dynamic_cast<const ApplyTileEraserCommand *>(command);
    if (!other)
        return false;
    // No ids to compare first: eraser commands all write -1.
    return mergeStroke(other);
}
