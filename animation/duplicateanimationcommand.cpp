#include "animation/duplicateanimationcommand.h"

#include "animation/animationsystem.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDuplicateAnimationCommand, "app.undo.duplicateAnimationCommand")

DuplicateAnimationCommand::DuplicateAnimationCommand(AnimationSystem *animationSystem,
        int targetIndex, int duplicateIndex, const QString &name, UndoCommand *parent)
    : UndoCommand(parent)
    , mAnimationSystem(animationSystem)
    , mTargetIndex(targetIndex)
    , mDuplicateIndex(duplicateIndex)
{
    qCDebug(lcDuplicateAnimationCommand) << "constructing" << this;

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
    qCDebug(lcDuplicateAnimationCommand) << "undoing" << this;
    mAnimation.reset(mAnimationSystem->takeAnimation(mDuplicateIndex));
}

void DuplicateAnimationCommand::redo()
{
    qCDebug(lcDuplicateAnimationCommand) << "redoing" << this;
    mAnimationSystem->addAnimation(mAnimation, mDuplicateIndex);
}

QDebug operator<<(QDebug debug, const DuplicateAnimationCommand *command)
{
    QDebugStateSaver saver(debug);
    if (!command)
        return debug.nospace() << "DuplicateAnimationCommand(0x0)";

    debug.nospace() << "(DuplicateAnimationCommand"
                    << " targetIndex=" << command->mTargetIndex
                    << " duplicateIndex=" << command->mDuplicateIndex << " name=";
    if (command->mAnimation)
        debug << command->mAnimation->name();
    else
        debug << "N/A";
    debug << ")";
    return debug;
}
