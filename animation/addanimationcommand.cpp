#include "animation/addanimationcommand.h"

#include "animation/animationsystem.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAddAnimationCommand, "app.undo.addAnimationCommand")

AddAnimationCommand::AddAnimationCommand(
        AnimationSystem *animationSystem, const QSize &projectSize, UndoCommand *parent)
    : UndoCommand(parent)
    , mAnimationSystem(animationSystem)
    , mIndex(animationSystem->animationCount())
    , mProjectSize(projectSize)
{
    qCDebug(lcAddAnimationCommand) << "constructed" << this;
}

void AddAnimationCommand::undo()
{
    qCDebug(lcAddAnimationCommand) << "undoing" << this;
    delete mAnimationSystem->takeAnimation(mIndex);
}

void AddAnimationCommand::redo()
{
    qCDebug(lcAddAnimationCommand) << "redoing" << this;
    mName = mAnimationSystem->addNewAnimation(mProjectSize);
}

QDebug operator<<(QDebug debug, const AddAnimationCommand *command)
{
    QDebugStateSaver saver(debug);
    if (!command)
        return debug.nospace() << "AddAnimationCommand(0x0)";

    debug.nospace() << "(AddAnimationCommand index=" << command->mIndex
                    << " name=" << command->mName << " index= " << command->mIndex
                    << " projectSize=" << command->mProjectSize << ")";
    return debug;
}
