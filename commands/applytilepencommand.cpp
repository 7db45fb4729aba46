/*
 * Puts an id into one cell and joins the steps of a drag through mergeStroke().
 */
#include "commands/applytilepencommand.h"

ApplyTilePenCommand::ApplyTilePenCommand(
        TilesetProject *project, const QPoint &tilePos, int previousId, int id, UndoCommand *parent)
    : TileIdsCommand(DebugForm::Stroke, project, {tilePos}, {previousId}, id, parent)
{
    logConstructed();
}

int ApplyTilePenCommand::id() const
{
    return 7;
}

bool ApplyTilePenCommand::mergeWith(const QUndoCommand *command)
{
    const auto *other = dynamic_cast<const ApplyTilePenCommand *>(command);
    // A command has a single new id for its cells, so a step with another tile cannot join it.
    if (!other || other->tileId() != tileId())
        return false;
    return mergeStroke(other);
}
