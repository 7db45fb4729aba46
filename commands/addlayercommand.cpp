#include "commands/addlayercommand.h"

#include "projects/layeredimageproject.h"

AddLayerCommand::AddLayerCommand(
        LayeredImageProject *project, ImageLayer *layer, int index, UndoCommand *parent)
    : UndoCommand(parent)
    , mProject(project)
    , mIndex(index)
    , mLayer(layer)
    , mOwnedLayer(layer)
{
    logConstructed();
}

AddLayerCommand::~AddLayerCommand() = default;

void AddLayerCommand::undo()
{
    logUndoing();
    mOwnedLayer.reset(mProject->takeLayer(mIndex));
}

void AddLayerCommand::redo()
{
    logRedoing();
    mProject->addLayer(mOwnedLayer.release(), mIndex);
}

bool AddLayerCommand::modifiesContents() const
{
    return true;
}

void AddLayerCommand::writeFields(QDebug &debug) const
{
    debug << " index=" << mIndex << " layer=" << static_cast<const QObject *>(mLayer);
}
