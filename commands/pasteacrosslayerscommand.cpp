#include "commands/pasteacrosslayerscommand.h"

#include "projects/layeredimageproject.h"

Q_LOGGING_CATEGORY(lcPasteAcrossLayersCommand, "app.undo.pasteAcrossLayersCommand")

PasteAcrossLayersCommand::PasteAcrossLayersCommand(LayeredImageProject *project,
        const QList<QImage> &previousImages, const QList<QImage> &newImages, UndoCommand *parent)
    : ReplaceLayerImagesCommand(lcPasteAcrossLayersCommand, "PasteAcrossLayersCommand",
            &LayeredImageProject::doPasteAcrossLayers, project, previousImages, newImages, parent)
{}

QDebug operator<<(QDebug debug, const PasteAcrossLayersCommand *)
{
    return writeReplaceLayerImagesCommand(debug, "PasteAcrossLayersCommand");
}
