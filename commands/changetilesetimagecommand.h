#ifndef CHANGETILESETIMAGECOMMAND_H
#define CHANGETILESETIMAGECOMMAND_H

#include "commands/imagefillcommand.h"

class TilesetProject;

// An edit of whole tiles of a tileset image (a tile duplicated onto another, a tile rotated): redo
// and undo put the tileset image from after or before the edit in place.
class ChangeTilesetImageCommand : public ImageFillCommand
{
public:
    ChangeTilesetImageCommand(TilesetProject *project, const QImage &previousImage,
            const QImage &newImage, UndoCommand *parent = nullptr);
};

#endif // CHANGETILESETIMAGECOMMAND_H
