#include "commands/applypixelfillcommand.h"

Q_LOGGING_CATEGORY(lcApplyPixelFillCommand, "app.undo.applyPixelFillCommand")

ApplyPixelFillCommand::ApplyPixelFillCommand(Project *project, int layerIndex,
        const QImage &previousImage, const QImage &newImage, UndoCommand *parent)
    : ImageFillCommand(lcApplyPixelFillCommand, "ApplyPixelFillCommand", project, layerIndex,
            previousImage, newImage, parent)
{
    logConstructed();
}

QDebug operator<<(QDebug debug, const ApplyPixelFillCommand *command)
{
    return writeWholeImageCommand(debug, "ApplyPixelFillCommand", command);
}
