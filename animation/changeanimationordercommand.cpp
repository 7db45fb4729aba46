#include "animation/changeanimationordercommand.h"

#include "animation/animationsystem.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcChangeAnimationOrderCommand, "app.undo.changeAnimationOrderCommand")

ChangeAnimationOrderCommand::ChangeAnimationOrderCommand(
        AnimationSystem *animationSystem, int oldIndex, int newIndex, UndoCommand *parent)
    : UndoCommand(parent)
    , mAnimationSystem(animationSystem)
    , mOldIndex(oldIndex)
    , mNewIndex(newIndex)
{
    qCDebug(lcChangeAnimationOrderCommand) << "constructing" << this;
}

void ChangeAnimationOrderCommand::undo()
{
    qCDebug(lcChangeAnimationOrderCommand) << "undoing" << this;
    mAnimationSystem->moveAnimation(mNewIndex, mOldIndex);
}

void ChangeAnimationOrderCommand::redo()
{
    qCDebug(lcChangeAnimationOrderCommand) << "redoing" << this;
    mAnimationSystem->moveAnimation(mOldIndex, mNewIndex);
}

QDebug operator<<(QDebug debug, const ChangeAnimationOrderCommand *command)
{
    QDebugStateSaver saver(debug);
    if (!command)
        return debug.nospace() << "ChangeAnimationOrderCommand(0x0)";

    debug.nospace() << "(ChangeAnimationOrderCommand"
                    << " oldIndex=" << command->mOldIndex << " newIndex=" << command->mNewIndex
                    << ")";
    return debug;
}
