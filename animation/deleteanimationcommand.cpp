#include "animation/deleteanimationcommand.h"

#include "animation/animationsystem.h"

DeleteAnimationCommand::DeleteAnimationCommand(
        AnimationSystem *animationSystem, int index, UndoCommand *parent)
    : UndoCommand(parent)
    , mAnimationSystem(animationSystem)
    , mIndex(index)
{
    logConstructed();
}

DeleteAnimationCommand::~DeleteAnimationCommand() = default;

void DeleteAnimationCommand::undo()
{
    logUndoing();
    mAnimationSystem->addAnimation(mAnimation, mIndex);
}

void DeleteAnimationCommand::redo()
{
    logRedoing();
    mAnimation.reset(mAnimationSystem->takeAnimation(mIndex));
}

void DeleteAnimationCommand::writeFields(QDebug &debug) const
{
    debug << " index=" << mIndex << " index= " << mIndex << " animation=" << mAnimation.get();
}
