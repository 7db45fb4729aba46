#include "commands/changelayeredimagesizecommand.h"

#include "projects/layeredimageproject.h"

Q_LOGGING_CATEGORY(lcChangeLayeredImageSizeCommand, "app.undo.changeLayeredImageSizeCommand")

ChangeLayeredImageSizeCommand::ChangeLayeredImageSizeCommand(LayeredImageProject *project,
        const QList<QImage> &previousImages, const QList<QImage> &newImages, UndoCommand *parent)
    : ReplaceLayerImagesCommand(lcChangeLayeredImageSizeCommand, "ChangeLayeredImageSizeCommand",
            &LayeredImageProject::doSetImageSize, project, previousImages, newImages, parent)
{}

QDebug operator<<(QDebug debug, const ChangeLayeredImageSizeCommand *)
{
    return writeReplaceLayerImagesCommand(debug, "ChangeLayeredImageSizeCommand");
}
