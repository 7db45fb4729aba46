#include "commands/movelayeredimagecontentscommand.h"

#include "projects/layeredimageproject.h"

Q_LOGGING_CATEGORY(lcMoveLayeredImageContentsCommand, "app.undo.moveLayeredImageContentsCommand")

MoveLayeredImageContentsCommand::MoveLayeredImageContentsCommand(LayeredImageProject *project,
        const QList<QImage> &previousImages, const QList<QImage> &newImages, UndoCommand *parent)
    : ReplaceLayerImagesCommand(lcMoveLayeredImageContentsCommand,
            "MoveLayeredImageContentsCommand", &LayeredImageProject::doMoveContents, project,
            previousImages, newImages, parent)
{}

QDebug operator<<(QDebug debug, const MoveLayeredImageContentsCommand *)
{
    return writeReplaceLayerImagesCommand(debug, "MoveLayeredImageContentsCommand");
}
