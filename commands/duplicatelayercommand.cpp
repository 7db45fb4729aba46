#include "commands/duplicatelayercommand.h"

#include "projects/layeredimageproject.h"

DuplicateLayerCommand::DuplicateLayerCommand(
        LayeredImageProject *project, int index, ImageLayer *duplicate, UndoCommand *parent)
    : UndoCommand(parent)
    , mProject(project)
    , mSourceIndex(index)
    , mLayer(duplicate)
    , mOwnedLayer(duplicate)
    , mPreviousCurrentLayerIndex(project->currentLayerIndex())
{
    logConstructed();
}

DuplicateLayerCommand::~DuplicateLayerCommand() = default;

void DuplicateLayerCommand::undo()
{
    logUndoing();
    mOwnedLayer.reset(mProject->takeLayer(mSourceIndex));
    mProject->setCurrentLayerIndex(mPreviousCurrentLayerIndex, false);
}

void DuplicateLayerCommand::redo()
{
    logRedoing();
    mProject->addLayer(mOwnedLayer.release(), mSourceIndex);
    mProject->setCurrentLayerIndex(mSourceIndex, false);
}

bool DuplicateLayerCommand::modifiesContents() const
{
    return true;
}

void DuplicateLayerCommand::writeFields(QDebug &debug) const
{
    debug << " sourceIndex=" << mSourceIndex << " layer=" << static_cast<const QObject *>(mLayer);
}
