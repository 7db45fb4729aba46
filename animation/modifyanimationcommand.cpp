#include "animation/modifyanimationcommand.h"

#include "animation/animation.h"
#include "animation/animationsystem.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcModifyAnimationCommand, "app.undo.modifyAnimationCommand")

ModifyAnimationCommand::ModifyAnimationCommand(AnimationSystem *animationSystem, int index,
        const QString &name, int fps, int frameCount, int frameX, int frameY, int frameWidth,
        int frameHeight, bool reverse, UndoCommand *parent)
    : UndoCommand(parent)
    , mAnimationSystem(animationSystem)
    , mIndex(index)
    , mNew{name, fps, frameCount, frameX, frameY, frameWidth, frameHeight, reverse}
{
    if (const Animation *animation = mAnimationSystem->animationAt(mIndex)) {
        mOld = Settings{animation->name(), animation->fps(), animation->frameCount(),
                animation->frameX(), animation->frameY(), animation->frameWidth(),
                animation->frameHeight(), animation->isReverse()};
    }
    qCDebug(lcModifyAnimationCommand) << "constructed" << this;
}

void ModifyAnimationCommand::undo()
{
    qCDebug(lcModifyAnimationCommand) << "undoing" << this;
    apply(mOld);
}

void ModifyAnimationCommand::redo()
{
    qCDebug(lcModifyAnimationCommand) << "redoing" << this;
    apply(mNew);
}

void ModifyAnimationCommand::apply(const Settings &settings)
{
    Animation *animation = mAnimationSystem->animationAt(mIndex);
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
    emit mAnimationSystem->animationModified(mIndex);
}

QDebug operator<<(QDebug debug, const ModifyAnimationCommand *command)
{
    QDebugStateSaver saver(debug);
    if (!command)
        return debug.nospace() << "ModifyAnimationCommand(0x0)";

    debug.nospace() << "(ModifyAnimationCommand index=" << command->mIndex << ")";
    return debug;
}
