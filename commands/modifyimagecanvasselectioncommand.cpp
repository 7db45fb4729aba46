#include "commands/modifyimagecanvasselectioncommand.h"

ModifyImageCanvasSelectionCommand::ModifyImageCanvasSelectionCommand(Project *project,
        int layerIndex, int modification, const QRect &previousArea,
        const QImage &previousAreaImage, const QRect &newArea, const QImage &newAreaImage,
        const QImage &contents, const QImage &pasteImage, UndoCommand *parent)
    : UndoCommand(parent)
    , mTarget(project, layerIndex)
    , mModification(modification)
    , mPreviousArea(previousArea)
    , mPreviousAreaImage(previousAreaImage)
    , mNewArea(newArea)
    , mNewAreaImage(newAreaImage)
    , mContents(contents)
    , mPasteImage(pasteImage)
{
    logConstructed();
}

ModifyImageCanvasSelectionCommand::~ModifyImageCanvasSelectionCommand()
{
    logDestructed();
}

void ModifyImageCanvasSelectionCommand::undo()
{
    logUndoing();
    // Destination first: where the areas overlap, the source's saved pixels are the older ones.
    mTarget.replace(mNewArea, mNewAreaImage);
    mTarget.replace(mPreviousArea, mPreviousAreaImage);
    if (isFromPaste())
        mTarget.paint(mPreviousArea, mPasteImage);
}

void ModifyImageCanvasSelectionCommand::redo()
{
    logRedoing();
    // Lifted pixels leave a transparent hole; a paste area gets back the pixels from before the
    // paste (the first time it already has them).
    if (isFromPaste())
        mTarget.replace(mPreviousArea, mPreviousAreaImage);
    else
        mTarget.erase(mPreviousArea);
    mTarget.paint(mNewArea, mContents);
}

int ModifyImageCanvasSelectionCommand::id() const
{
    return -1;
}

bool ModifyImageCanvasSelectionCommand::modifiesContents() const
{
    return true;
}

bool ModifyImageCanvasSelectionCommand::isFromPaste() const
{
    return !mPasteImage.isNull();
}

void ModifyImageCanvasSelectionCommand::writeFields(QDebug &debug) const
{
    debug << " layerIndex=" << mTarget.layerIndex() << " modification=" << mModification
          << " newArea=" << mNewArea << " previousArea=" << mPreviousArea
          << " fromPaste=" << isFromPaste();
}
