#ifndef DUPLICATELAYERCOMMAND_H
#define DUPLICATELAYERCOMMAND_H

#include "commands/layerowningcommand.h"

// Puts a copy of a layer above it and makes the copy current. The command owns the copy while it
// is out of the project: from construction to the first redo, and after each undo.
class DuplicateLayerCommand : public LayerOwningCommand
{
public:
    DuplicateLayerCommand(LayeredImageProject *project, int index, ImageLayer *duplicate,
            UndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    // The index as the source's.
    void writeFields(QDebug &debug) const override;

    int mPreviousCurrentLayerIndex = 0;
};

#endif // DUPLICATELAYERCOMMAND_H
