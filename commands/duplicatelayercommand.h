#ifndef DUPLICATELAYERCOMMAND_H
#define DUPLICATELAYERCOMMAND_H

#include "projects/undocommand.h"

#include <QDebug>

#include <memory>

class ImageLayer;
class LayeredImageProject;

// Puts a copy of a layer above it and makes the copy current. The command owns the copy while it
// is out of the project: from construction to the first redo, and after each undo.
class DuplicateLayerCommand : public UndoCommand
{
public:
    DuplicateLayerCommand(LayeredImageProject *project, int index, ImageLayer *duplicate,
            UndoCommand *parent = nullptr);
    ~DuplicateLayerCommand() override;

    void undo() override;
    void redo() override;
    bool modifiesContents() const override;

private:
    void writeFields(QDebug &debug) const override;

    LayeredImageProject *mProject = nullptr;
    int mSourceIndex = 0;
    ImageLayer *mLayer = nullptr;
    std::unique_ptr<ImageLayer> mOwnedLayer;
    int mPreviousCurrentLayerIndex = 0;
};

#endif // DUPLICATELAYERCOMMAND_H
