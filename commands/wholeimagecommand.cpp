/*
 * Holds the image lists from before and after an edit and turns undo and redo into a call of the
 * subclass's apply() with one of them. A single image becomes a list of one, so both constructors
 * lead to the same path.
 */
#include "commands/wholeimagecommand.h"

WholeImageCommand::WholeImageCommand(
        const QImage &previousImage, const QImage &newImage, UndoCommand *parent)
    : WholeImageCommand(QList<QImage>{previousImage}, QList<QImage>{newImage}, parent)
{}

WholeImageCommand::WholeImageCommand(
        const QList<QImage> &previousImages, const QList<QImage> &newImages, UndoCommand *parent)
    : UndoCommand(parent)
    , mPreviousImages(previousImages)
    , mNewImages(newImages)
{}

// constFirst() needs a non-empty list, so a command built from empty lists must not call this.
const QImage &WholeImageCommand::previousImage() const
{
    return mPreviousImages.constFirst();
}

const QImage &WholeImageCommand::newImage() const
{
    return mNewImages.constFirst();
}

void WholeImageCommand::undo()
{
    logUndoing();
    apply(mPreviousImages);
}

void WholeImageCommand::redo()
{
    logRedoing();
    apply(mNewImages);
}

bool WholeImageCommand::modifiesContents() const
{
    return true;
}
