#ifndef CHANGELAYEREDIMAGESIZECOMMAND_H
#define CHANGELAYEREDIMAGESIZECOMMAND_H

#include "commands/replacelayerimagescommand.h"

// Scales every layer's contents to a new size; the project announces sizeChanged().
class ChangeLayeredImageSizeCommand : public ReplaceLayerImagesCommand
{
public:
    ChangeLayeredImageSizeCommand(LayeredImageProject *project, const QList<QImage> &previousImages,
            const QList<QImage> &newImages, UndoCommand *parent = nullptr);
};

#endif // CHANGELAYEREDIMAGESIZECOMMAND_H
