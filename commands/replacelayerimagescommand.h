#ifndef REPLACELAYERIMAGESCOMMAND_H
#define REPLACELAYERIMAGESCOMMAND_H

#include "commands/wholeimagecommand.h"

class LayeredImageProject;

// Replaces the image of every layer of a layered project at once: redo hands the new images to
// one of the project's image-list operations, undo the previous ones. The kinds differ only in
// that operation (and so in the signal that announces the change) and their name.
class ReplaceLayerImagesCommand : public WholeImageCommand
{
public:
    using ImageListOperation = void (LayeredImageProject::*)(const QList<QImage> &images);

    // The debug form writes no fields (the image lists are not written), and a null pointer
    // prints it too.
    static void writeNullForm(QDebug &debug, const QByteArray &className);

protected:
    ReplaceLayerImagesCommand(ImageListOperation operation, LayeredImageProject *project,
            const QList<QImage> &previousImages, const QList<QImage> &newImages,
            UndoCommand *parent);

    void apply(const QList<QImage> &images) override;

private:
    ImageListOperation mOperation = nullptr;
    LayeredImageProject *mProject = nullptr;
};

#endif // REPLACELAYERIMAGESCOMMAND_H
