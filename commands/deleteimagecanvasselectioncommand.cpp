#include "commands/deleteimagecanvasselectioncommand.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(
        lcDeleteImageCanvasSelectionCommand, "app.undo.deleteImageCanvasSelectionCommand")

DeleteImageCanvasSelectionCommand::DeleteImageCanvasSelectionCommand(
        Project *project, int layerIndex, const QRect &area, UndoCommand *parent)
    : UndoCommand(parent)
    , mTarget(project, layerIndex)
    , mArea(area)
    , mPreviousImage(mTarget.copy(area))
{
    qCDebug(lcDeleteImageCanvasSelectionCommand) << "constructed" << this;
}

DeleteImageCanvasSelectionCommand::~DeleteImageCanvasSelectionCommand() = default;

void DeleteImageCanvasSelectionCommand::undo()
{
    qCDebug(lcDeleteImageCanvasSelectionCommand) << "undoing" << this;
    mTarget.replace(mArea, mPreviousImage);
}

void DeleteImageCanvasSelectionCommand::redo()
{
    qCDebug(lcDeleteImageCanvasSelectionCommand) << "redoing" << this;
    mTarget.erase(mArea);
}

int DeleteImageCanvasSelectionCommand::id() const
{
    return -1;
}

bool DeleteImageCanvasSelectionCommand::modifiesContents() const
{
    return true;
}

QDebug operator<<(QDebug debug, const DeleteImageCanvasSelectionCommand *command)
{
    QDebugStateSaver saver(debug);
    if (!command)
        return debug.nospace() << "DeleteImageCanvasSelectionCommand(0x0)";
    return debug.nospace() << "(DeleteImageCanvasSelectionCommand area=" << command->mArea << ")";
}
