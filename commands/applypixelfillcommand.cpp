/*
 * Leaves the replacing of the image to ImageFillCommand and only logs its own construction.
 */
#include "commands/applypixelfillcommand.h"

ApplyPixelFillCommand::ApplyPixelFillCommand(Project *project, int layerIndex,
        const QImage &previousImage, const QImage &newImage, UndoCommand *parent)
    : ImageFillCommand(project, layerIndex, previousImage, newImage, parent)
{
    logConstructed();
}
