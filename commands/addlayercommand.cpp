/*
 * Maps redo to inserting the layer and undo to detaching it, both done by LayerOwningCommand at
 * the given index.
 */
#include "commands/addlayercommand.h"

AddLayerCommand::AddLayerCommand(
        LayeredImageProject *project, ImageLayer *layer, int index, UndoCommand *parent)
    : LayerOwningCommand(project, index, layer, parent)
{
    logConstructed();
}

void AddLayerCommand::undo()
{
    logUndoing();
    detachLayer();
}

void AddLayerCommand::redo()
{
    logRedoing();
    insertLayer();
}
