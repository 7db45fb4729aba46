#ifndef MERGELAYERSCOMMAND_H
#define MERGELAYERSCOMMAND_H

#include "projects/undocommand.h"

#include <QDebug>
#include <QImage>

#include <memory>

class ImageLayer;
class LayeredImageProject;

// Merges a layer into a neighbour: the target gets the flattened pixels of both and the source
// leaves the project. The command keeps the source layer while it is out of the project and the
// target's previous image, so that undo restores both.
class MergeLayersCommand : public UndoCommand
{
public:
    MergeLayersCommand(LayeredImageProject *project, int sourceIndex, ImageLayer *sourceLayer,
            int targetIndex, ImageLayer *targetLayer, UndoCommand *parent = nullptr);
    ~MergeLayersCommand() override;

    void undo() override;
    void redo() override;
    bool modifiesContents() const override;

private:
    void writeFields(QDebug &debug) const override;

    LayeredImageProject *mProject = nullptr;
    int mSourceIndex = 0;
    ImageLayer *mSourceLayer = nullptr;
    std::unique_ptr<ImageLayer> mOwnedLayer;
    int mTargetIndex = 0;
    QImage mPreviousTargetImage;
};

#endif // MERGELAYERSCOMMAND_H
