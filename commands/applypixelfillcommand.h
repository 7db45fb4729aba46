#ifndef APPLYPIXELFILLCOMMAND_H
#define APPLYPIXELFILLCOMMAND_H

#include "commands/imagefillcommand.h"

// Replaces a layer's image (the image project's image for layer -1) with the result of a flood
// fill, plain or textured.
class ApplyPixelFillCommand : public ImageFillCommand
{
public:
    ApplyPixelFillCommand(Project *project, int layerIndex, const QImage &previousImage,
            const QImage &newImage, UndoCommand *parent = nullptr);
};

#endif // APPLYPIXELFILLCOMMAND_H
