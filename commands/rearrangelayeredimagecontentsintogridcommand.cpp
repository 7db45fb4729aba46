/*
 * Hands doRearrangeContentsIntoGrid to the shared base, which calls it with the new images on redo
 * and with the previous ones on undo.
 */
#include "commands/rearrangelayeredimagecontentsintogridcommand.h"

#include "projects/layeredimageproject.h"

RearrangeLayeredImageContentsIntoGridCommand::RearrangeLayeredImageContentsIntoGridCommand(
        LayeredImageProject *project, const QList<QImage> &previousImages,
        const QList<QImage> &newImages, UndoCommand *parent)
    : ReplaceLayerImagesCommand(&LayeredImageProject::doRearrangeContentsIntoGrid, project,
            previousImages, newImages, parent)
{
    logConstructed();
}
