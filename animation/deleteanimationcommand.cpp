#include "animation/deleteanimationcommand.h"

#include "animation/animationsystem.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDeleteAnimationCommand, "app.undo.deleteAnimationCommand")

DeleteAnimationCommand::DeleteAnimationCommand(
        AnimationSystem *animationSystem, int index, UndoCommand *parent)
    : UndoCommand(parent)
    , mAnimationSystem(animationSystem)
    , mIndex(index)
{
    qCDebug(lcDeleteAnimationCommand) << "constructed" << this;
}

DeleteAnimationCommand::~DeleteAnimationCommand() = default;

void DeleteAnimationCommand::undo()
{
    qCDebug(lcDeleteAnimationCommand) << "undoing" << this;
    mAnimationSystem->addAnimation(mAnimation, mIndex);
}

void DeleteAnimationCommand::redo()
{
    qCDebug(lcDeleteAnimationCommand) << "redoing" << this;
    mAnimation.reset(mAnimationSystem->takeAnimation(mIndex));
}

QDebug operator<<(QDebug debug, const DeleteAnimationCommand *command)
{
    QDebugStateSaver saver(debug);
    if (!command)
        return debug.nospace() << "DeleteAnimationCommand(0x0)";

    debug.nospace() << "(DeleteAnimationCommand index=" << command->mIndex
                    << " index= " << command->mIndex << " animation=" << command->mAnimation.get()
                    << ")";
    return debug;
}
