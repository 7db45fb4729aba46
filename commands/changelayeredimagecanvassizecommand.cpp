#include "commands/changelayeredimagecanvassizecommand.h"

#include "projects/layeredimageproject.h"

Q_LOGGING_CATEGORY(
        lcChangeLayeredImageCanvasSizeCommand, "app.undo.changeLayeredImageCanvasSizeCommand")

ChangeLayeredImageCanvasSizeCommand::ChangeLayeredImageCanvasSizeCommand(
        LayeredImageProject *project, const QList<QImage> &previousImages,
        const QList<QImage> &newImages, UndoCommand *parent)
    : ReplaceLayerImagesCommand(lcChangeLayeredImageCanvasSizeCommand,
            "ChangeLayeredImageCanvasSizeCommand", &LayeredImageProject::doSetCanvasSize, project,
            previousImages, newImages, parent)
{}

QDebug operator<<(QDebug debug, const ChangeLayeredImageCanvasSizeCommand *)
{
    return writeReplaceLayerImagesCommand(debug, "ChangeLayeredImageCanvasSizeCommand");
}
