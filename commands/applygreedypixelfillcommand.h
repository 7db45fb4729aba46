#ifndef APPLYGREEDYPIXELFILLCOMMAND_H
#define APPLYGREEDYPIXELFILLCOMMAND_H

#include "commands/imagefillcommand.h"

// Replaces a layer's image (the image project's image for layer -1) with the result of a greedy
// fill (every pixel of the clicked colour), plain or textured.
class ApplyGreedyPixelFillCommand : public ImageFillCommand
{
public:
    ApplyGreedyPixelFillCommand(Project *project, int layerIndex, const QImage &previousImage,
            const QImage &newImage, UndoCommand *parent = nullptr);
};

#endif // APPLYGREEDYPIXELFILLCOMMAND_H
