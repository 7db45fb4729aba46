#include "commands/rearrangelayeredimagecontentsintogridcommand.h"

#include "projects/layeredimageproject.h"

Q_LOGGING_CATEGORY(lcRearrangeLayeredImageContentsIntoGridCommand,
        "app.undo.rearrangeLayeredImageContentsIntoGridCommand")

RearrangeLayeredImageContentsIntoGridCommand::RearrangeLayeredImageContentsIntoGridCommand(
        LayeredImageProject *project, const QList<QImage> &previousImages,
        const QList<QImage> &newImages, UndoCommand *parent)
    : ReplaceLayerImagesCommand(lcRearrangeLayeredImageContentsIntoGridCommand,
            "RearrangeLayeredImageContentsIntoGridCommand",
            &LayeredImageProject::doRearrangeContentsIntoGrid, project, previousImages, newImages,
            parent)
{}

QDebug operator<<(QDebug debug, const RearrangeLayeredImageContentsIntoGridCommand *)
{
    return writeReplaceLayerImagesCommand(debug, "RearrangeLayeredImageContentsIntoGridCommand");
}
