/*
 * Passes one layer back and forth between the project and a unique_ptr. Subclasses alternate
 * insertLayer() and detachLayer(), starting with the one that fits who owns the layer at
 * construction.
 */
#include "commands/layerowningcommand.h"

#include "projects/layeredimageproject.h"

LayerOwningCommand::LayerOwningCommand(
        LayeredImageProject *project, int index, ImageLayer *detachedLayer, UndoCommand *parent)
    : UndoCommand(parent)
    , mProject(project)
    , mIndex(index)
    , mLayer(detachedLayer ? detachedLayer : project->layerAt(index))
    , mOwnedLayer(detachedLayer)
{}

// Defined here because deleting the held layer needs the complete ImageLayer type.
LayerOwningCommand::~LayerOwningCommand() = default;

bool LayerOwningCommand::modifiesContents() const
{
    return true;
}

void LayerOwningCommand::insertLayer()
{
    // Ownership is released to the project, so a layer must be held at this point.
    mProject->addLayer(mOwnedLayer.release(), mIndex);
}

void LayerOwningCommand::detachLayer()
{
    mOwnedLayer.reset(mProject->takeLayer(mIndex));
}

void LayerOwningCommand::writeFields(QDebug &debug) const
{
    writeIndexAndLayer(debug, "index");
}

void LayerOwningCommand::writeIndexAndLayer(QDebug &debug, const char *indexLabel) const
{
    // The plain pointer still identifies the layer while the project owns it.
    debug << " " << indexLabel << "=" << mIndex
          << " layer=" << static_cast<const QObject *>(mLayer);
}
