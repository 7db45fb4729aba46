#ifndef ADDLAYERCOMMAND_H
#define ADDLAYERCOMMAND_H

#include "commands/layerowningcommand.h"

// Adds a new layer at an index. The command owns the layer while it is out of the project: from
// construction to the first redo, and after each undo.
class AddLayerCommand : public LayerOwningCommand
{
public:
    AddLayerCommand(LayeredImageProject *project, ImageLayer *layer, int index,
            UndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;
};

#endif // ADDLAYERCOMMAND_H
