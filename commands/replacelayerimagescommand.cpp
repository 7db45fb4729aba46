#include "commands/replacelayerimagescommand.h"

#include "projects/layeredimageproject.h"

ReplaceLayerImagesCommand::ReplaceLayerImagesCommand(LoggingCategory category,
        const char *className, ImageListOperation operation, LayeredImageProject *project,
        const QList<QImage> &previousImages, const QList<QImage> &newImages, UndoCommand *parent)
    : UndoCommand(parent)
    , mCategory(category)
    , mClassName(className)
    , mOperation(operation)
    , mProject(project)
    , mPreviousImages(previousImages)
    , mNewImages(newImages)
{
    qCDebug(mCategory) << "constructed" << this;
}

void ReplaceLayerImagesCommand::undo()
{
    qCDebug(mCategory) << "undoing" << this;
    (mProject->*mOperation)(mPreviousImages);
}

void ReplaceLayerImagesCommand::redo()
{
    qCDebug(mCategory) << "redoing" << this;
    (mProject->*mOperation)(mNewImages);
}

bool ReplaceLayerImagesCommand::modifiesContents() const
{
    return true;
}

QDebug writeReplaceLayerImagesCommand(QDebug debug, const char *className)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "(" << className << ")";
    return debug;
}

QDebug operator<<(QDebug debug, const ReplaceLayerImagesCommand *command)
{
    return writeReplaceLayerImagesCommand(
            debug, command ? command->mClassName : "ReplaceLayerImagesCommand");
}
