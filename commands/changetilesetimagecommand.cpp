#include "commands/changetilesetimagecommand.h"

#include "projects/tilesetproject.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcChangeTilesetImageCommand, "app.undo.changeTilesetImageCommand")

ChangeTilesetImageCommand::ChangeTilesetImageCommand(TilesetProject *project,
        const QImage &previousImage, const QImage &newImage, UndoCommand *parent)
    : ImageFillCommand(lcChangeTilesetImageCommand, "ChangeTilesetImageCommand", project, -1,
            previousImage, newImage, parent)
{
    logConstructed();
}

QDebug operator<<(QDebug debug, const ChangeTilesetImageCommand *command)
{
    return writeWholeImageCommand(debug, "ChangeTilesetImageCommand", command);
}
