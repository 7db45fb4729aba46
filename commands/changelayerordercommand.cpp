#include "commands/changelayerordercommand.h"

#include "projects/layeredimageproject.h"

ChangeLayerOrderCommand::ChangeLayerOrderCommand(
        LayeredImageProject *project, int previousIndex, int newIndex, UndoCommand *parent)
    : UndoCommand(parent)
    , mProject(project)
    , mPreviousIndex(previousIndex)
    , mNewIndex(newIndex)
{
    logConstructed();
}

void ChangeLayerOrderCommand::undo()
{
    logUndoing();
    mProject->moveLayer(mNewIndex, mPreviousIndex);
}

void ChangeLayerOrderCommand::redo()
{
    logRedoing();
    mProject->moveLayer(mPreviousIndex, mNewIndex);
}

void ChangeLayerOrderCommand::writeFields(QDebug &debug) const
{
    debug << " newIndex=" << mNewIndex << "previousIndex=" << mPreviousIndex;
}
