#ifndef REARRANGELAYEREDIMAGECONTENTSINTOGRIDCOMMAND_H
#define REARRANGELAYEREDIMAGECONTENTSINTOGRIDCOMMAND_H

#include "commands/replacelayerimagescommand.h"

// Re-lays the layers' cells into another grid; the project announces contentsModified().
class RearrangeLayeredImageContentsIntoGridCommand : public ReplaceLayerImagesCommand
{
public:
    RearrangeLayeredImageContentsIntoGridCommand(LayeredImageProject *project,
            const QList<QImage> &previousImages, const QList<QImage> &newImages,
            UndoCommand *parent = nullptr);
};

#endif // REARRANGELAYEREDIMAGECONTENTSINTOGRIDCOMMAND_H
