#ifndef REPLACELAYERIMAGESCOMMAND_H
#define REPLACELAYERIMAGESCOMMAND_H

#include "projects/undocommand.h"

#include <QDebug>
#include <QImage>
#include <QList>
#include <QLoggingCategory>

class LayeredImageProject;

// Replaces the image of every layer of a layered project at once: redo hands the new images to
// one of the project's image-list operations, undo the previous ones. The kinds differ only in
// that operation (and so in the signal that announces the change), their name and their logging
// category.
class ReplaceLayerImagesCommand : public UndoCommand
{
public:
    using ImageListOperation = void (LayeredImageProject::*)(const QList<QImage> &images);
    using LoggingCategory = const QLoggingCategory &(*)();

    void undo() override;
    void redo() override;
    bool modifiesContents() const override;

protected:
    ReplaceLayerImagesCommand(LoggingCategory category, const char *className,
            ImageListOperation operation, LayeredImageProject *project,
            const QList<QImage> &previousImages, const QList<QImage> &newImages,
            UndoCommand *parent);

private:
    friend QDebug operator<<(QDebug debug, const ReplaceLayerImagesCommand *command);

    LoggingCategory mCategory = nullptr;
    const char *mClassName = nullptr;
    ImageListOperation mOperation = nullptr;
    LayeredImageProject *mProject = nullptr;
    QList<QImage> mPreviousImages;
    QList<QImage> mNewImages;
};

// The debug form of these commands: the class name in parentheses, also for a null pointer; the
// image lists are not written.
QDebug writeReplaceLayerImagesCommand(QDebug debug, const char *className);
QDebug operator<<(QDebug debug, const ReplaceLayerImagesCommand *command);

#endif // REPLACELAYERIMAGESCOMMAND_H
