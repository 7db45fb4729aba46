/*
 * Moves one guide between two positions of a project. Each direction passes the guide's value as
 * it stands before that move, together with the position to go to.
 */
#include "commands/moveguidecommand.h"

#include "projects/project.h"

MoveGuideCommand::MoveGuideCommand(
        Project *project, const Guide &guide, int newPosition, UndoCommand *parent)
    : UndoCommand(parent)
    , mProject(project)
    , mGuide(guide)
    , mPreviousPosition(guide.position())
    , mNewPosition(newPosition)
{
    logConstructed();
}

void MoveGuideCommand::undo()
{
    logUndoing();
    // The guide now lies at the new position, so the value to look up is rebuilt: one moved from
    // 10 to 25 is sought at 25 and sent to 10.
    mProject->moveGuide(Guide(mNewPosition, mGuide.orientation()), mPreviousPosition);
}

void MoveGuideCommand::redo()
{
    logRedoing();
    mProject->moveGuide(mGuide, mNewPosition);
}

void MoveGuideCommand::writeFields(QDebug &debug) const
{
    debug << " guide.position=" << mGuide.position()
          << " guide.orientation=" << mGuide.orientation() << " newPosition" << mNewPosition;
}
