#ifndef DELETELAYERCOMMAND_H
#define DELETELAYERCOMMAND_H

#include "projects/undocommand.h"

#include <QDebug>

#include <memory>

class ImageLayer;
class LayeredImageProject;

// Deletes the layer at an index. The command keeps the layer while it is out of the project, so
// that undo puts the very same layer back.
class DeleteLayerCommand : public UndoCommand
{
public:
    DeleteLayerCommand(LayeredImageProject *project, int index, UndoCommand *parent = nullptr);
    ~DeleteLayerCommand() override;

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

#endif // DELETELAYERCOMMAND_H
