/*
 * Deletes by detaching: redo moves the animation from the system into the command and undo gives
 * the same object back, so pointers to it stay valid across both.
 */
#include "animation/deleteanimationcommand.h"

DeleteAnimationCommand::DeleteAnimationCommand(
        AnimationSystem *animationSystem, int index, UndoCommand *parent)
    : AnimationOwningCommand(animationSystem, index, parent)
{
    logConstructed();
}

void DeleteAnimationCommand::undo()
{
    logUndoing();
    insertAnimation();
}

void DeleteAnimationCommand::redo()
{
    logRedoing();
    detachAnimation();
}

void DeleteAnimationCommand::writeFields(QDebug &debug) const
{
    debug << " index=" << index() << " index= " << index() << " animation=" << heldAnimation();
}
