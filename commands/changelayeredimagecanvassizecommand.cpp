/*
 * Gives ReplaceLayerImagesCommand the project function that takes the layer images, here
 * doSetCanvasSize(), with one list for undo and one for redo.
 */
#include "commands/changelayeredimagecanvassizecommand.h"

#include "projects/layeredimageproject.h"

ChangeLayeredImageCanvasSizeCommand::ChangeLayeredImageCanvasSizeCommand(
        LayeredImageProject *project, const QList<QImage> &previousImages,
        const QList<QImage> &newImages, UndoCommand *parent)
    : ReplaceLayerImagesCommand(
            &LayeredImageProject::doSetCanvasSize, project, previousImages, newImages, parent)
{
    logConstructed();
}
