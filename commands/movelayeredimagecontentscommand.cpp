/*
 * Binds the shared swap of layer images to doMoveContents, so that undo and redo both run that
 * operation, each with its own list.
 */
#include "commands/movelayeredimagecontentscommand.h"

#include "projects/layeredimageproject.h"

MoveLayeredImageContentsCommand::MoveLayeredImageContentsCommand(LayeredImageProject *project,
        const QList<QImage> &previousImages, const QList<QImage> &newImages, UndoCommand *parent)
    : ReplaceLayerImagesCommand(
            &LayeredImageProject::doMoveContents, project, previousImages, newImages, parent)
{
    logConstructed();
}
