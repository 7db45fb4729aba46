#ifndef DELETELAYERCOMMAND_H
#define DELETELAYERCOMMAND_H

#include "commands/layerowningcommand.h"

// Deletes the layer at an index. The command keeps the layer while it is out of the project, so
// that undo puts the very same layer back.
class DeleteLayerCommand : public LayerOwningCommand
{
public:
    DeleteLayerCommand(LayeredImageProject *project, int index, UndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;
};

#endif // DELETELAYERCOMMAND_H
