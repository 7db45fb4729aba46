#ifndef LAYEROWNINGCOMMAND_H
#define LAYEROWNINGCOMMAND_H

#include "projects/undocommand.h"

#include <memory>

class ImageLayer;
class LayeredImageProject;

// What the commands that put a layer into a layered project or take one out share: the layer, the
// index where it goes, and the ownership of the layer exactly while it is out of the project (the
// destructor deletes a layer that the command still holds). The kinds differ in the way that redo
// goes, in the layer that they leave current and in their debug forms.
class LayerOwningCommand : public UndoCommand
{
public:
    ~LayerOwningCommand() override;

    bool modifiesContents() const override;

protected:
    // The command holds a detached layer from the start; without one, it names the project's
    // layer at the index, which it takes out later.
    LayerOwningCommand(LayeredImageProject *project, int index, ImageLayer *detachedLayer,
            UndoCommand *parent);

    LayeredImageProject *project() const { return mProject; }
    int index() const { return mIndex; }

    // Puts the held layer into the project at the index.
    void insertLayer();
    // Takes the layer at the index out of the project and holds it.
    void detachLayer();

    // The index and the layer.
    void writeFields(QDebug &debug) const override;
    // The same with another label for the index.
    void writeIndexAndLayer(QDebug &debug, const char *indexLabel) const;

private:
    LayeredImageProject *mProject = nullptr;
    int mIndex = 0;
    ImageLayer *mLayer = nullptr;
    std::unique_ptr<ImageLayer> mOwnedLayer;
};

#endif // LAYEROWNINGCOMMAND_H
