/*
 * Passes one animation back and forth between the command and the system's list, at an index fixed
 * at construction.
 */
#include "animation/animationowningcommand.h"

#include "animation/animationsystem.h"

#include <utility>

AnimationOwningCommand::AnimationOwningCommand(
        AnimationSystem *animationSystem, int index, UndoCommand *parent)
    : UndoCommand(parent)
    , mAnimationSystem(animationSystem)
    , mIndex(index)
{}

AnimationOwningCommand::~AnimationOwningCommand() = default;

void AnimationOwningCommand::hold(std::unique_ptr<Animation> animation)
{
    mAnimation = std::move(animation);
}

void AnimationOwningCommand::insertAnimation()
{
    // The system empties mAnimation only if it accepts the animation; after a refusal it stays
    // held.
    mAnimationSystem->addAnimation(mAnimation, mIndex);
}

void AnimationOwningCommand::detachAnimation()
{
    mAnimation.reset(mAnimationSystem->takeAnimation(mIndex));
}
