/*
 * Keeps two full sets of settings for one animation, the one read at construction and the one
 * passed in, and writes either through apply(). Undo and redo differ only in the set they hand
 * over.
 */
#include "animation/modifyanimationcommand.h"

#include "animation/animation.h"
#include "animation/animationsystem.h"

ModifyAnimationCommand::ModifyAnimationCommand(AnimationSystem *animationSystem, int index,
        const QString &name, int fps, int frameCount, int frameX, int frameY, int frameWidth,
        int frameHeight, bool reverse, UndoCommand *parent)
    : UndoCommand(parent)
    , mAnimationSystem(animationSystem)
    , mIndex(index)
    , mNew{name, fps, frameCount, frameX, frameY, frameWidth, frameHeight, reverse}
{
    // This snapshot is what undo() restores, so the command has to be built before the animation
    // is changed.
    if (const Animation *animation = mAnimationSystem->animationAt(mIndex)) {
        mOld = Settings{animation->name(), animation->fps(), animation->frameCount(),
                animation->frameX(), animation->frameY(), animation->frameWidth(),
                animation->frameHeight(), animation->isReverse()};
    }
    logConstructed();
}

void ModifyAnimationCommand::undo()
{
    logUndoing();
    apply(mOld);
}

void ModifyAnimationCommand::redo()
{
    logRedoing();
    apply(mNew);
}

void ModifyAnimationCommand::apply(const Settings &settings)
{
    Animation *animation = mAnimationSystem->animationAt(mIndex);
    // With no animation at the index, nothing is written and animationModified() is not emitted.
    if (!animation)
        return;

    // Each setter announces its own change, which the playback and the sprite item follow.
    animation->setName(settings.name);
    animation->setFps(settings.fps);
    animation->setFrameCount(settings.frameCount);
    animation->setFrameX(settings.frameX);
    animation->setFrameY(settings.frameY);
    animation->setFrameWidth(settings.frameWidth);
    animation->setFrameHeight(settings.frameHeight);
    animation->setReverse(settings.reverse);
    // Comes after the last setter, so that its listeners find the complete set; a slot on a single
    // setter's signal may still see old and new values mixed.
    emit mAnimationSystem->animationModified(mIndex);
}

void ModifyAnimationCommand::writeFields(QDebug &debug) const
{
    debug << " index=" << mIndex;
}
