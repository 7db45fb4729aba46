#include "commands/applytilepencommand.h"

Q_LOGGING_CATEGORY(lcApplyTilePenCommand, "app.undo.applyTilePenCommand")

ApplyTilePenCommand::ApplyTilePenCommand(
        TilesetProject *project, const QPoint &tilePos, int previousId, int id, UndoCommand *parent)
    : TileIdsCommand(lcApplyTilePenCommand, project, {tilePos}, {previousId}, id, parent)
{
    qCDebug(lcApplyTilePenCommand) << "constructed" << this;
}

QDebug operator<<(QDebug debug, const ApplyTilePenCommand *command)
{
    return writeTileIdsCommand(debug, "ApplyTilePenCommand", command);
}
