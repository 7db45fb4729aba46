#include "imagefillcommand.h"

#include "imagecanvas.h"

ImageFillCommand::ImageFillCommand(LoggingCategory category, const char *className, ImageCanvas *canvas,
    int layerIndex, const QImage &previousImage, const QImage &newImage, UndoCommand *parent)
    : UndoCommand(parent)
    , mCategory(category)
    , mClassName(className)
    , mCanvas(canvas)
    , mLayerIndex(layerIndex)
    , mPreviousImage(previousImage)
    , mNewImage(newImage)
{
}

void ImageFillCommand::logConstructed() const
{
    qCDebug(mCategory) << "constructed" << this;
}

void ImageFillCommand::undo()
{
    qCDebug(mCategory) << "undoing" << this;
    mCanvas->replaceImage(mLayerIndex, mPreviousImage);
}

void ImageFillCommand::redo()
{
    qCDebug(mCategory) << "redoing" << this;
    mCanvas->replaceImage(mLayerIndex, mNewImage);
}

bool ImageFillCommand::modifiesContents() const
{
    return true;
}

QDebug operator<<(QDebug debug, const ImageFillCommand *command)
{
    return writeImageFillCommand(debug, command ? command->mClassName : "ImageFillCommand", command);
}

QDebug writeImageFillCommand(QDebug debug, const char *className, const ImageFillCommand *command)
{
    QDebugStateSaver saver(debug);
    if (!command)
        return debug.nospace().noquote() << className << "(0x0)";

    debug.nospace().noquote() << "(" << className << " layerIndex=" << command->mLayerIndex << ")";
    return debug;
}
