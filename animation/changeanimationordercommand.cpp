/*
 * Describes a reorder as one call of moveAnimation with the system already bound, leaving both
 * indices to the base class. The system is bound as a plain pointer, so it must outlive the
 * command.
 */
#include "animation/changeanimationordercommand.h"

#include "animation/animationsystem.h"

ChangeAnimationOrderCommand::ChangeAnimationOrderCommand(
        AnimationSystem *animationSystem, int oldIndex, int newIndex, UndoCommand *parent)
    : ChangeOrderCommand(std::bind_front(&AnimationSystem::moveAnimation, animationSystem),
            oldIndex, newIndex, parent)
{
    logConstructing();
}

void ChangeAnimationOrderCommand::writeFields(QDebug &debug) const
{
    debug << " oldIndex=" << previousIndex() << " newIndex=" << newIndex();
}
