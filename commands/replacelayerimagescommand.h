#ifndef REPLACELAYERIMAGESCOMMAND_H
#define REPLACELAYERIMAGESCOMMAND_H

#include "commands/wholeimagecommand.h"

class LayeredImageProject;

// Replaces the image of every layer of a layered project at once: redo hands the new images to
// one of the project's image-list operations, undo the previous ones. The kinds differ only in
// that operation (and so in the signal that announces the change), their name and their logging
// category.
class ReplaceLayerImagesCommand : public WholeImageCommand
{
public:
    using ImageListOperation = void (LayeredImageProject::*)(const QList<QImage> &images);

protected:
    ReplaceLayerImagesCommand(LoggingCategory category, const char *className,
            ImageListOperation operation, LayeredImageProject *project,
            const QList<QImage> &previousImages, const QList<QImage> &newImages,
            UndoCommand *parent);

    void apply(const QList<QImage> &images) override;
    // The image lists are not written.
    void writeFields(QDebug &debug) const override;

private:
    ImageListOperation mOperation = nullptr;
    LayeredImageProject *mProject = nullptr;
};

// The debug form of these commands: the class name in parentheses, also for a null pointer.
QDebug writeReplaceLayerImagesCommand(QDebug debug, const char *className);

#endif // REPLACELAYERIMAGESCOMMAND_H
