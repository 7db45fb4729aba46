#include "commands/imagefillcommand.h"

ImageFillCommand::ImageFillCommand(LoggingCategory category, const char *className,
        Project *project, int layerIndex, const QImage &previousImage, const QImage &newImage,
        UndoCommand *parent)
    : WholeImageCommand(category, className, previousImage, newImage, parent)
    , mTarget(project, layerIndex)
{}

void ImageFillCommand::apply(const QList<QImage> &images)
{
    mTarget.replace(images.constFirst());
}

void ImageFillCommand::writeFields(QDebug &debug) const
{
    debug << " layerIndex=" << mTarget.layerIndex();
}
