/*
 * Appends a new animation on redo; undo removes whatever sits at the index that was the list's end
 * at construction, so any later change to the list has to be undone first.
 */
#include "animation/addanimationcommand.h"

#include "animation/animationsystem.h"

AddAnimationCommand::AddAnimationCommand(
        AnimationSystem *animationSystem, const QSize &projectSize, UndoCommand *parent)
    : UndoCommand(parent)
    , mAnimationSystem(animationSystem)
    , mIndex(animationSystem->animationCount())
    , mProjectSize(projectSize)
{
    logConstructed();
}

void AddAnimationCommand::undo()
{
    logUndoing();
    delete mAnimationSystem->takeAnimation(mIndex);
}

void AddAnimationCommand::redo()
{
    logRedoing();
    mName = mAnimationSystem->addNewAnimation(mProjectSize);
}

void AddAnimationCommand::writeFields(QDebug &debug) const
{
    debug << " index=" << mIndex << " name=" << mName << " index= " << mIndex
          << " projectSize=" << mProjectSize;
}
