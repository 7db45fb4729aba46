/*
 * Works like the canvas size command but passes doSetImageSize(), so the project treats the new
 * layer images as a change of image size.
 */
#include "commands/changelayeredimagesizecommand.h"

#include "projects/layeredimageproject.h"

ChangeLayeredImageSizeCommand::ChangeLayeredImageSizeCommand(LayeredImageProject *project,
        const QList<QImage> &previousImages, const QList<QImage> &newImages, UndoCommand *parent)
    : ReplaceLayerImagesCommand(
            &LayeredImageProject::doSetImageSize, project, previousImages, newImages, parent)
{
    logConstructed();
}
