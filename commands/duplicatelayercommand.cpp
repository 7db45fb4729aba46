/*
 * Inserts a ready-made copy of a layer on redo and takes it out on undo, setting the current layer
 * each way.
 */
#include "commands/duplicatelayercommand.h"

#include "projects/layeredimageproject.h"

// Remembers the current layer before the copy goes in.
DuplicateLayerCommand::DuplicateLayerCommand(
        LayeredImageProject *project, int index, ImageLayer *duplicate, UndoCommand *parent)
    : LayerOwningCommand(project, index, duplicate, parent)
    , mPreviousCurrentLayerIndex(project->currentLayerIndex())
{
    logConstructed();
}

void DuplicateLayerCommand::undo()
{
    logUndoing();
    // Detached first, because the saved index counts the layers without the copy.
    detachLayer();
    project()->setCurrentLayerIndex(mPreviousCurrentLayerIndex, false);
}

void DuplicateLayerCommand::redo()
{
    logRedoing();
    insertLayer();
    project()->setCurrentLayerIndex(index(), false);
}

void DuplicateLayerCommand::writeFields(QDebug &debug) const
{
    writeIndexAndLayer(debug, "sourceIndex");
}
