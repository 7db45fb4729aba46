#include "commands/mergelayerscommand.h"

#include "projects/layeredimageproject.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcMergeLayersCommand, "app.undo.mergeLayersCommand")

MergeLayersCommand::MergeLayersCommand(LayeredImageProject *project, int sourceIndex,
        ImageLayer *sourceLayer, int targetIndex, ImageLayer *targetLayer, UndoCommand *parent)
    : UndoCommand(parent)
    , mProject(project)
    , mSourceIndex(sourceIndex)
    , mSourceLayer(sourceLayer)
    , mTargetIndex(targetIndex)
    , mPreviousTargetImage(*targetLayer->image())
{
    qCDebug(lcMergeLayersCommand) << "constructed" << this;
}

MergeLayersCommand::~MergeLayersCommand() = default;

void MergeLayersCommand::undo()
{
    qCDebug(lcMergeLayersCommand) << "undoing" << this;
    mProject->addLayer(mOwnedLayer.release(), mSourceIndex);
    // Announced even when the index stays: the current layer is another one again.
    mProject->setCurrentLayerIndex(mSourceIndex, true);
    mProject->setLayerImage(mTargetIndex, mPreviousTargetImage);
}

void MergeLayersCommand::redo()
{
    qCDebug(lcMergeLayersCommand) << "redoing" << this;
    // The merge takes the source out of the project without deleting it; from then on it is ours.
    ImageLayer *source = mProject->layerAt(mSourceIndex);
    mProject->mergeLayers(mSourceIndex, mTargetIndex);
    mOwnedLayer.reset(source);
}

bool MergeLayersCommand::modifiesContents() const
{
    return true;
}

QDebug operator<<(QDebug debug, const MergeLayersCommand *command)
{
    QDebugStateSaver saver(debug);
    if (!command)
        return debug.nospace() << "MergeLayersCommand(0x0)";

    debug.nospace() << "(MergeLayersCommand sourceIndex=" << command->mSourceIndex
                    << " targetIndex=" << command->mTargetIndex << ")";
    return debug;
}
