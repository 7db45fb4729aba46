#include "commands/imagereplacementcommand.h"

#include "projects/imageproject.h"

ImageReplacementCommand::ImageReplacementCommand(LoggingCategory category, const char *className,
        ImageProject *project, const QImage &previousImage, const QImage &newImage,
        UndoCommand *parent)
    : WholeImageCommand(category, className, previousImage, newImage, parent)
    , mProject(project)
{
    logConstructed();
}

void ImageReplacementCommand::apply(const QList<QImage> &images)
{
    mProject->setImage(images.constFirst());
}

void ImageReplacementCommand::writeFields(QDebug &debug) const
{
    debug << " new size=" << newImage().size() << "previous size=" << previousImage().size();
}
