#include "commands/modifyimagecanvasselectioncommand.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(
        lcModifyImageCanvasSelectionCommand, "app.undo.modifyImageCanvasSelectionCommand")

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
    qCDebug(lcModifyImageCanvasSelectionCommand) << "constructed" << this;
}

ModifyImageCanvasSelectionCommand::~ModifyImageCanvasSelectionCommand()
{
    qCDebug(lcModifyImageCanvasSelectionCommand) << "destructed" << this;
}

void ModifyImageCanvasSelectionCommand::undo()
{
    qCDebug(lcModifyImageCanvasSelectionCommand) << "undoing" << this;
    // Destination first: where the areas overlap, the source's saved pixels are the older ones.
    mTarget.replace(mNewArea, mNewAreaImage);
    mTarget.replace(mPreviousArea, mPreviousAreaImage);
    if (isFromPaste())
        mTarget.paint(mPreviousArea, mPasteImage);
}

void ModifyImageCanvasSelectionCommand::redo()
{
    qCDebug(lcModifyImageCanvasSelectionCommand) << "redoing" << this;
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

QDebug operator<<(QDebug debug, const ModifyImageCanvasSelectionCommand *command)
{
    QDebugStateSaver saver(debug);
    if (!command)
        return debug.nospace() << "ModifyImageCanvasSelectionCommand(0x0)";
    return debug.nospace() << "(ModifyImageCanvasSelectionCommand layerIndex="
                           << command->mTarget.layerIndex()
                           << " modification=" << command->mModification
                           << " newArea=" << command->mNewArea
                           << " previousArea=" << command->mPreviousArea
                           << " fromPaste=" << command->isFromPaste() << ")";
}
