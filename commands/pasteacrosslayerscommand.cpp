/*
 * Binds the shared swap of layer images to doPasteAcrossLayers, which gets the new list on redo
 * and the previous one on undo.
 */
#include "commands/pasteacrosslayerscommand.h"

#include "projects/layeredimageproject.h"

PasteAcrossLayersCommand::PasteAcrossLayersCommand(LayeredImageProject *project,
        const QList<QImage> &previousImages, const QList<QImage> &newImages, UndoCommand *parent)
    : ReplaceLayerImagesCommand(
            &LayeredImageProject::doPasteAcrossLayers, project, previousImages, newImages, parent)
{
    logConstructed();
}
