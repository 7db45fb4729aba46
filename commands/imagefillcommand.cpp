#include "commands/imagefillcommand.h"

#include "commands/pixelcanvas.h"

ImageFillCommand::ImageFillCommand(LoggingCategory category, const char *className,
        PixelCanvas *canvas, int layerIndex, const QImage &previousImage, const QImage &newImage,
        UndoCommand *parent)
    : WholeImageCommand(category, className, previousImage, newImage, parent)
    , mCanvas(canvas)
    , mLayerIndex(layerIndex)
{}

void ImageFillCommand::apply(const QList<QImage> &images)
{
    mCanvas->replaceImage(mLayerIndex, images.constFirst());
}

void ImageFillCommand::writeFields(QDebug &debug) const
{
    debug << " layerIndex=" << mLayerIndex;
}
