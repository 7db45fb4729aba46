#include "commands/mergelayerscommand.h"

#include "projects/layeredimageproject.h"

MergeLayersCommand::MergeLayersCommand(LayeredImageProject *project, int sourceIndex,
        ImageLayer *sourceLayer, int targetIndex, ImageLayer *targetLayer, UndoCommand *parent)
    : UndoCommand(parent)
    , mProject(project)
    , mSourceIndex(sourceIndex)
    , mSourceLayer(sourceLayer)
    , mTargetIndex(targetIndex)
    , mPreviousTargetImage(*targetLayer->image())
{
    logConstructed();
}

MergeLayersCommand::~MergeLayersCommand() = default;

void MergeLayersCommand::undo()
{
    logUndoing();
    mProject->addLayer(mOwnedLayer.release(), mSourceIndex);
    // Announced even when the index stays: the current layer is another one again.
    mProject->setCurrentLayerIndex(mSourceIndex, true);
    mProject->setLayerImage(mTargetIndex, mPreviousTargetImage);
}

void MergeLayersCommand::redo()
{
    logRedoing();
    // The merge takes the source out of the project without deleting it; from then on it is ours.
    ImageLayer *source = mProject->layerAt(mSourceIndex);
    mProject->mergeLayers(mSourceIndex, mTargetIndex);
    mOwnedLayer.reset(source);
}

bool MergeLayersCommand::modifiesContents() const
{
    return true;
}

void MergeLayersCommand::writeFields(QDebug &debug) const
{
    debug << " sourceIndex=" << mSourceIndex << " targetIndex=" << mTargetIndex;
}
