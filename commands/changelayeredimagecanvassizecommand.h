#ifndef CHANGELAYEREDIMAGECANVASSIZECOMMAND_H
#define CHANGELAYEREDIMAGECANVASSIZECOMMAND_H

#include "commands/replacelayerimagescommand.h"

// Changes the size of every layer's canvas (a new canvas size or a crop); the project announces sizeChanged().
class ChangeLayeredImageCanvasSizeCommand : public ReplaceLayerImagesCommand
{
public:
    ChangeLayeredImageCanvasSizeCommand(LayeredImageProject *project,
            const QList<QImage> &previousImages, const QList<QImage> &newImages,
            UndoCommand *parent = nullptr);
};

#endif // CHANGELAYEREDIMAGECANVASSIZECOMMAND_H
