#include "imagereplacementcommand.h"

#include "imageproject.h"

ImageReplacementCommand::ImageReplacementCommand(LoggingCategory category, const char *className,
    ImageProject *project, const QImage &previousImage, const QImage &newImage, UndoCommand *parent)
    : UndoCommand(parent)
    , mCategory(category)
    , mClassName(className)
    , mProject(project)
    , mPreviousImage(previousImage)
    , mNewImage(newImage)
{
}

void ImageReplacementCommand::logConstructed() const
{
    qCDebug(mCategory) << "constructed" << this;
}

void ImageReplacementCommand::undo()
{
    qCDebug(mCategory) << "undoing" << this;
    mProject->setImage(mPreviousImage);
}

void ImageReplacementCommand::redo()
{
    qCDebug(mCategory) << "redoing" << this;
    mProject->setImage(mNewImage);
}

bool ImageReplacementCommand::modifiesContents() const
{
    return true;
}

QDebug operator<<(QDebug debug, const ImageReplacementCommand *command)
{
    return writeImageReplacementCommand(debug, command ? command->mClassName : "ImageReplacementCommand", command);
}

QDebug writeImageReplacementCommand(QDebug debug, const char *className, const ImageReplacementCommand *command)
{
    QDebugStateSaver saver(debug);
    if (!command)
        return debug.nospace().noquote() << className << "(0x0)";

    debug.nospace() << "(" << className << " new size=" << command->mNewImage.size()
                    << "previous size=" << command->mPreviousImage.size() << ")";
    return debug;
}
