#include "commands/applygreedypixelfillcommand.h"

Q_LOGGING_CATEGORY(lcApplyGreedyPixelFillCommand, "app.undo.applyGreedyPixelFillCommand")

ApplyGreedyPixelFillCommand::ApplyGreedyPixelFillCommand(Project *project, int layerIndex,
        const QImage &previousImage, const QImage &newImage, UndoCommand *parent)
    : ImageFillCommand(lcApplyGreedyPixelFillCommand, "ApplyGreedyPixelFillCommand", project,
            layerIndex, previousImage, newImage, parent)
{
    logConstructed();
}

QDebug operator<<(QDebug debug, const ApplyGreedyPixelFillCommand *command)
{
    return writeWholeImageCommand(debug, "ApplyGreedyPixelFillCommand", command);
}
