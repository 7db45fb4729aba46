#include "commands/moveguidecommand.h"

#include "projects/project.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcMoveGuideCommand, "app.undo.moveGuideCommand")

MoveGuideCommand::MoveGuideCommand(
        Project *project, const Guide &guide, int newPosition, UndoCommand *parent)
    : UndoCommand(parent)
    , mProject(project)
    , mGuide(guide)
    , mPreviousPosition(guide.position())
    , mNewPosition(newPosition)
{
    qCDebug(lcMoveGuideCommand) << "constructed" << this;
}

void MoveGuideCommand::undo()
{
    qCDebug(lcMoveGuideCommand) << "undoing" << this;
    mProject->moveGuide(Guide(mNewPosition, mGuide.orientation()), mPreviousPosition);
}

void MoveGuideCommand::redo()
{
    qCDebug(lcMoveGuideCommand) << "redoing" << this;
    mProject->moveGuide(mGuide, mNewPosition);
}

QDebug operator<<(QDebug debug, const MoveGuideCommand *command)
{
    QDebugStateSaver saver(debug);
    if (!command)
        return debug.nospace() << "MoveGuideCommand(0x0)";

    debug.nospace() << "(MoveGuideCommand guide.position=" << command->mGuide.position()
                    << " guide.orientation=" << command->mGuide.orientation() << " newPosition"
                    << command->mNewPosition << ")";
    return debug;
}
