/*
 * Passes the images before and after to ImageReplacementCommand, which does the replacing in both
 * directions.
 */
#include "commands/changeimagecanvassizecommand.h"

ChangeImageCanvasSizeCommand::ChangeImageCanvasSizeCommand(ImageProject *project,
        const QImage &previousImage, const QImage &newImage, UndoCommand *parent)
    : ImageReplacementCommand(project, previousImage, newImage, parent)
{
    logConstructed();
}
