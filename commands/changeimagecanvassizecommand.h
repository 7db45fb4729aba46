#ifndef CHANGEIMAGECANVASSIZECOMMAND_H
#define CHANGEIMAGECANVASSIZECOMMAND_H

#include "commands/imagereplacementcommand.h"

// Replaces an image project's image for a new canvas size or a crop: the image cut or extended at its
// edges.
class ChangeImageCanvasSizeCommand : public ImageReplacementCommand
{
public:
    ChangeImageCanvasSizeCommand(ImageProject *project, const QImage &previousImage,
            const QImage &newImage, UndoCommand *parent = nullptr);
};

#endif // CHANGEIMAGECANVASSIZECOMMAND_H
