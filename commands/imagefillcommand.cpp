/*
 * Writes a whole image, from before or after the fill, into its layer through LayerImage, which
 * also announces the change to the project.
 */
#include "commands/imagefillcommand.h"

ImageFillCommand::ImageFillCommand(Project *project, int layerIndex, const QImage &previousImage,
        const QImage &newImage, UndoCommand *parent)
    : WholeImageCommand(previousImage, newImage, parent)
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
