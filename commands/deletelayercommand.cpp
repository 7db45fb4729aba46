/*
 * Takes a layer out of the project on redo and puts it back on undo.
 */
#include "commands/deletelayercommand.h"

#include "projects/layeredimageproject.h"

// The null says that the project still owns the layer; the command holds it from redo on.
DeleteLayerCommand::DeleteLayerCommand(LayeredImageProject *project, int index, UndoCommand *parent)
    : LayerOwningCommand(project, index, nullptr, parent)
{
    logConstructed();
}

void DeleteLayerCommand::undo()
{
    logUndoing();
    insertLayer();
    project()->setCurrentLayerIndex(index(), false);
}

void DeleteLayerCommand::redo()
{
    logRedoing();
    detachLayer();
}
