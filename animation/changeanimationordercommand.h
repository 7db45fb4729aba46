#ifndef CHANGEANIMATIONORDERCOMMAND_H
#define CHANGEANIMATIONORDERCOMMAND_H

#include "commands/changeordercommand.h"

class AnimationSystem;

// Moves an animation to another place in the list; the current animation stays current.
class ChangeAnimationOrderCommand : public ChangeOrderCommand
{
public:
    ChangeAnimationOrderCommand(AnimationSystem *animationSystem, int oldIndex, int newIndex,
            UndoCommand *parent = nullptr);

private:
    void writeFields(QDebug &debug) const override;
};

#endif // CHANGEANIMATIONORDERCOMMAND_H
