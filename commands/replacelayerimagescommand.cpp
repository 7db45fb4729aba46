/*
 * Supplies the apply step of the whole-image swap: the list that undo or redo passes in goes to
 * one stored member function of the project.
 */
#include "commands/replacelayerimagescommand.h"

#include "projects/layeredimageproject.h"

ReplaceLayerImagesCommand::ReplaceLayerImagesCommand(ImageListOperation operation,
        LayeredImageProject *project, const QList<QImage> &previousImages,
        const QList<QImage> &newImages, UndoCommand *parent)
    : WholeImageCommand(previousImages, newImages, parent)
    , mOperation(operation)
    , mProject(project)
{}

void ReplaceLayerImagesCommand::apply(const QList<QImage> &images)
{
    (mProject->*mOperation)(images);
}

void ReplaceLayerImagesCommand::writeNullForm(QDebug &debug, const QByteArray &className)
{
    // constData() prints the name plain; QDebug would put a QByteArray in quotes.
    debug << "(" << className.constData() << ")";
}
