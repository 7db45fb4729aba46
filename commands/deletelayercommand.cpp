#include "commands/deletelayercommand.h"

#include "projects/layeredimageproject.h"

DeleteLayerCommand::DeleteLayerCommand(LayeredImageProject *project, int index, UndoCommand *parent)
    : UndoCommand(parent)
    , mProject(project)
    , mIndex(index)
    , mLayer(project->layerAt(index))
{
    logConstructed();
}

DeleteLayerCommand::~DeleteLayerCommand() = default;

void DeleteLayerCommand::undo()
{
    logUndoing();
    mProject->addLayer(mOwnedLayer.release(), mIndex);
    mProject->setCurrentLayerIndex(mIndex, false);
}

void DeleteLayerCommand::redo()
{
    logRedoing();
    mOwnedLayer.reset(mProject->takeLayer(mIndex));
}

bool DeleteLayerCommand::modifiesContents() const
{
    return true;
}

void DeleteLayerCommand::writeFields(QDebug &debug) const
{
    debug << " index=" << mIndex << " layer=" << static_cast<const QObject *>(mLayer);
}
