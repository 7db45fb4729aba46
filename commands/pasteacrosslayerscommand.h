#ifndef PASTEACROSSLAYERSCOMMAND_H
#define PASTEACROSSLAYERSCOMMAND_H

#include "commands/replacelayerimagescommand.h"

// Pastes images copied across layers into the layers; the project announces contentsModified().
class PasteAcrossLayersCommand : public ReplaceLayerImagesCommand
{
public:
    PasteAcrossLayersCommand(LayeredImageProject *project, const QList<QImage> &previousImages,
            const QList<QImage> &newImages, UndoCommand *parent = nullptr);
};

#endif // PASTEACROSSLAYERSCOMMAND_H
