/*
 * Hands both images on to ImageFillCommand and adds only the log message about its construction.
 */
#include "commands/applygreedypixelfillcommand.h"

ApplyGreedyPixelFillCommand::ApplyGreedyPixelFillCommand(Project *project, int layerIndex,
        const QImage &previousImage, const QImage &newImage, UndoCommand *parent)
    : ImageFillCommand(project, layerIndex, previousImage, newImage, parent)
{
    logConstructed();
}
