#ifndef MOVELAYEREDIMAGECONTENTSCOMMAND_H
#define MOVELAYEREDIMAGECONTENTSCOMMAND_H

#include "commands/replacelayerimagescommand.h"

// Moves the contents of the layers by a distance; the project announces contentsMoved().
class MoveLayeredImageContentsCommand : public ReplaceLayerImagesCommand
{
public:
    MoveLayeredImageContentsCommand(LayeredImageProject *project,
            const QList<QImage> &previousImages, const QList<QImage> &newImages,
            UndoCommand *parent = nullptr);
};

#endif // MOVELAYEREDIMAGECONTENTSCOMMAND_H
