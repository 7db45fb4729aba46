#include "animation/changeanimationordercommand.h"

#include "animation/animationsystem.h"

ChangeAnimationOrderCommand::ChangeAnimationOrderCommand(
        AnimationSystem *animationSystem, int oldIndex, int newIndex, UndoCommand *parent)
    : UndoCommand(parent)
    , mAnimationSystem(animationSystem)
    , mOldIndex(oldIndex)
    , mNewIndex(newIndex)
{
    logConstructing();
}

void ChangeAnimationOrderCommand::undo()
{
    logUndoing();
    mAnimationSystem->moveAnimation(mNewIndex, mOldIndex);
}

void ChangeAnimationOrderCommand::redo()
{
    logRedoing();
    mAnimationSystem->moveAnimation(mOldIndex, mNewIndex);
}

void ChangeAnimationOrderCommand::writeFields(QDebug &debug) const
{
    debug << " oldIndex=" << mOldIndex << " newIndex=" << mNewIndex;
}
