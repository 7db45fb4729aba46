#include "commands/applygreedypixelfillcommand.h"

Q_LOGGING_CATEGORY(lcApplyGreedyPixelFillCommand, "app.undo.applyGreedyPixelFillCommand")

ApplyGreedyPixelFillCommand::ApplyGreedyPixelFillCommand(PixelCanvas *canvas, int layerIndex,
        const QImage &previousImage, const QImage &newImage, UndoCommand *parent)
    : ImageFillCommand(lcApplyGreedyPixelFillCommand, "ApplyGreedyPixelFillCommand", canvas,
            layerIndex, previousImage, newImage, parent)
{
    logConstructed();
}

QDebug operator<<(QDebug debug, const ApplyGreedyPixelFillCommand *command)
{
    return writeWholeImageCommand(debug, "ApplyGreedyPixelFillCommand", command);
}
