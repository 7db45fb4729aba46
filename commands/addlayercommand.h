#ifndef ADDLAYERCOMMAND_H
#define ADDLAYERCOMMAND_H

#include "projects/undocommand.h"

#include <QDebug>

#include <memory>

class ImageLayer;
class LayeredImageProject;

// Adds a new layer at an index. The command owns the layer while it is out of the project: from
// construction to the first redo, and after each undo.
class AddLayerCommand : public UndoCommand
{
public:
    AddLayerCommand(LayeredImageProject *project, ImageLayer *layer, int index,
            UndoCommand *parent = nullptr);
    ~AddLayerCommand() override;

    void undo() override;
    void redo() override;
    bool modifiesContents() const override;

private:
    void writeFields(QDebug &debug) const override;

    LayeredImageProject *mProject = nullptr;
    int mIndex = 0;
    ImageLayer *mLayer = nullptr;
    std::unique_ptr<ImageLayer> mOwnedLayer;
};

#endif // ADDLAYERCOMMAND_H
