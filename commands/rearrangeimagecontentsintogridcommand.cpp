/*
 * Passes both images on to the image replacement base and adds only the construction log call.
 */
#include "commands/rearrangeimagecontentsintogridcommand.h"

RearrangeImageContentsIntoGridCommand::RearrangeImageContentsIntoGridCommand(ImageProject *project,
        const QImage &previousImage, const QImage &newImage, UndoCommand *parent)
    : ImageReplacementCommand(project, previousImage, newImage, parent)
{
    logConstructed();
}
