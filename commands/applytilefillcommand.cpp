#include "commands/applytilefillcommand.h"

Q_LOGGING_CATEGORY(lcApplyTileFillCommand, "app.undo.applyTileFillCommand")

ApplyTileFillCommand::ApplyTileFillCommand(TilesetProject *project,
        const QList<QPoint> &tilePositions, int previousId, int id, UndoCommand *parent)
    : TileIdsCommand(lcApplyTileFillCommand, project, tilePositions,
            QList<int>(tilePositions.size(), previousId), id, parent)
{
    qCDebug(lcApplyTileFillCommand) << "constructed" << this;
}

int ApplyTileFillCommand::id() const
{
    return 6;
}

QDebug operator<<(QDebug debug, const ApplyTileFillCommand *command)
{
    return writeTileIdsCommand(
            debug, "ApplyTileFillCommand", command, TileIdsCommand::DebugForm::Fill);
}
