/*
 * Builds the copy once, in the constructor, and afterwards only moves it in at the duplicate index
 * or out again. Later changes to the source therefore don't reach the copy, and the target index
 * serves just the constructor and the log.
 */
#include "animation/duplicateanimationcommand.h"

#include "animation/animationsystem.h"

DuplicateAnimationCommand::DuplicateAnimationCommand(AnimationSystem *animationSystem,
        int targetIndex, int duplicateIndex, const QString &name, UndoCommand *parent)
    : AnimationOwningCommand(animationSystem, duplicateIndex, parent)
    , mTargetIndex(targetIndex)
{
    logConstructing();

    const Animation *source = animationSystem->animationAt(mTargetIndex);
    // With no source animation nothing is held, and writeFields() logs N/A for the name.
    if (!source)
        return;

    auto copy = std::make_unique<Animation>();
    // The name is the caller's, since the copy needs one of its own.
    copy->setName(name);
    copy->setFps(source->fps());
    copy->setFrameCount(source->frameCount());
    copy->setFrameX(source->frameX());
    copy->setFrameY(source->frameY());
    copy->setFrameWidth(source->frameWidth());
    copy->setFrameHeight(source->frameHeight());
    copy->setReverse(source->isReverse());
    hold(std::move(copy));
}

void DuplicateAnimationCommand::undo()
{
    logUndoing();
    detachAnimation();
}

void DuplicateAnimationCommand::redo()
{
    logRedoing();
    insertAnimation();
}

void DuplicateAnimationCommand::writeFields(QDebug &debug) const
{
    debug << " targetIndex=" << mTargetIndex << " duplicateIndex=" << index() << " name=";
    if (heldAnimation())
        debug << heldAnimation()->name();
    else
        debug << "N/A";
}
