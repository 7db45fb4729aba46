#include "animation/duplicateanimationcommand.h"

#include "animation/animationsystem.h"

DuplicateAnimationCommand::DuplicateAnimationCommand(AnimationSystem *animationSystem,
        int targetIndex, int duplicateIndex, const QString &name, UndoCommand *parent)
    : UndoCommand(parent)
    , mAnimationSystem(animationSystem)
    , mTargetIndex(targetIndex)
    , mDuplicateIndex(duplicateIndex)
{
    logConstructing();

    const Animation *source = mAnimationSystem->animationAt(mTargetIndex);
    if (!source)
        return;

    mAnimation = std::make_unique<Animation>();
    mAnimation->setName(name);
    mAnimation->setFps(source->fps());
    mAnimation->setFrameCount(source->frameCount());
    mAnimation->setFrameX(source->frameX());
    mAnimation->setFrameY(source->frameY());
    mAnimation->setFrameWidth(source->frameWidth());
    mAnimation->setFrameHeight(source->frameHeight());
    mAnimation->setReverse(source->isReverse());
}

DuplicateAnimationCommand::~DuplicateAnimationCommand() = default;

void DuplicateAnimationCommand::undo()
{
    logUndoing();
    mAnimation.reset(mAnimationSystem->takeAnimation(mDuplicateIndex));
}

void DuplicateAnimationCommand::redo()
{
    logRedoing();
    mAnimationSystem->addAnimation(mAnimation, mDuplicateIndex);
}

void DuplicateAnimationCommand::writeFields(QDebug &debug) const
{
    debug << " targetIndex=" << mTargetIndex << " duplicateIndex=" << mDuplicateIndex << " name=";
    if (mAnimation)
        debug << mAnimation->name();
    else
        debug << "N/A";
}
