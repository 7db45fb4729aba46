/*
 * Clears an area of an image and keeps just that area's old pixels for undo, not the whole image.
 */
#include "commands/deleteimagecanvasselectioncommand.h"

// The old pixels are copied here, so the command must be built while the area is still intact.
DeleteImageCanvasSelectionCommand::DeleteImageCanvasSelectionCommand(
        Project *project, int layerIndex, const QRect &area, UndoCommand *parent)
    : UndoCommand(parent)
    , mTarget(project, layerIndex)
    , mArea(area)
    , mPreviousImage(mTarget.copy(area))
{
    logConstructed();
}

DeleteImageCanvasSelectionCommand::~DeleteImageCanvasSelectionCommand() = default;

void DeleteImageCanvasSelectionCommand::undo()
{
    logUndoing();
    mTarget.replace(mArea, mPreviousImage);
}

void DeleteImageCanvasSelectionCommand::redo()
{
    logRedoing();
    mTarget.erase(mArea);
}

int DeleteImageCanvasSelectionCommand::id() const
{
    // By Qt's convention, -1 marks a command that doesn't merge with others.
    return -1;
}

bool DeleteImageCanvasSelectionCommand::modifiesContents() const
{
    return true;
}

void DeleteImageCanvasSelectionCommand::writeFields(QDebug &debug) const
{
    debug << " area=" << mArea;
}
