#include "commands/applytilepencommand.h"

Q_LOGGING_CATEGORY(lcApplyTilePenCommand, "app.undo.applyTilePenCommand")

ApplyTilePenCommand::ApplyTilePenCommand(
        TilesetProject *project, const QPoint &tilePos, int previousId, int id, UndoCommand *parent)
    : TileIdsCommand(lcApplyTilePenCommand, project, {tilePos}, {previousId}, id, parent)
{
    qCDebug(lcApplyTilePenCommand) << "constructed" << this;
}

int ApplyTilePenCommand::id() const
{
    return 7;
}

bool ApplyTilePenCommand::mergeWith(const QUndoCommand *command)
{
    const auto *other = dynamic_cast<const ApplyTilePenCommand *>(command);
    if (!other || other->tileId() != tileId())
        return false;
    return mergeStroke(other);
}

QDebug operator<<(QDebug debug, const ApplyTilePenCommand *command)
{
    return writeTileIdsCommand(
            debug, "ApplyTilePenCommand", command, TileIdsCommand::DebugForm::Stroke);
}
