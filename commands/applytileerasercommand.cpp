#include "commands/applytileerasercommand.h"

Q_LOGGING_CATEGORY(lcApplyTileEraserCommand, "app.undo.applyTileEraserCommand")

ApplyTileEraserCommand::ApplyTileEraserCommand(
        TilesetProject *project, const QPoint &tilePos, int previousId, UndoCommand *parent)
    : TileIdsCommand(lcApplyTileEraserCommand, project, {tilePos}, {previousId}, -1, parent)
{
    qCDebug(lcApplyTileEraserCommand) << "constructed" << this;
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
    return mergeStroke(other);
}

QDebug operator<<(QDebug debug, const ApplyTileEraserCommand *command)
{
    return writeTileIdsCommand(
            debug, "ApplyTileEraserCommand", command, TileIdsCommand::DebugForm::Erasure);
}
