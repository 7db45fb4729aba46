#ifndef REARRANGEIMAGECONTENTSINTOGRIDCOMMAND_H
#define REARRANGEIMAGECONTENTSINTOGRIDCOMMAND_H

#include "commands/imagereplacementcommand.h"

// Replaces an image project's image for a committed rearrangement of the image's contents into a grid of cells.
class RearrangeImageContentsIntoGridCommand : public ImageReplacementCommand
{
public:
    RearrangeImageContentsIntoGridCommand(ImageProject *project, const QImage &previousImage,
            const QImage &newImage, UndoCommand *parent = nullptr);
};

#endif // REARRANGEIMAGECONTENTSINTOGRIDCOMMAND_H
