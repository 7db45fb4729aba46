/*
 * Reuses the fill command's swap of whole images; the layer is -1 because a tileset project has a
 * single image.
 */
#include "commands/changetilesetimagecommand.h"

#include "projects/tilesetproject.h"

ChangeTilesetImageCommand::ChangeTilesetImageCommand(TilesetProject *project,
        const QImage &previousImage, const QImage &newImage, UndoCommand *parent)
    : ImageFillCommand(project, -1, previousImage, newImage, parent)
{
    logConstructed();
}
