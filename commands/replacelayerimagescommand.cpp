#include "commands/replacelayerimagescommand.h"

#include "projects/layeredimageproject.h"

ReplaceLayerImagesCommand::ReplaceLayerImagesCommand(LoggingCategory category,
        const char *className, ImageListOperation operation, LayeredImageProject *project,
        const QList<QImage> &previousImages, const QList<QImage> &newImages, UndoCommand *parent)
    : WholeImageCommand(category, className, previousImages, newImages, parent)
    , mOperation(operation)
    , mProject(project)
{
    logConstructed();
}

void ReplaceLayerImagesCommand::apply(const QList<QImage> &images)
{
    (mProject->*mOperation)(images);
}

void ReplaceLayerImagesCommand::writeFields(QDebug &) const {}

QDebug writeReplaceLayerImagesCommand(QDebug debug, const char *className)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "(" << className << ")";
    return debug;
}
