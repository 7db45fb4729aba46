/*
 * Hands the image from before or after an edit to the project's own setImage() rather than going
 * through LayerImage. The two may differ in size, so the debug form shows both sizes.
 */
#include "commands/imagereplacementcommand.h"

#include "projects/imageproject.h"

ImageReplacementCommand::ImageReplacementCommand(ImageProject *project, const QImage &previousImage,
        const QImage &newImage, UndoCommand *parent)
    : WholeImageCommand(previousImage, newImage, parent)
    , mProject(project)
{}

void ImageReplacementCommand::apply(const QList<QImage> &images)
{
    mProject->setImage(images.constFirst());
}

void ImageReplacementCommand::writeFields(QDebug &debug) const
{
    debug << " new size=" << newImage().size() << "previous size=" << previousImage().size();
}
