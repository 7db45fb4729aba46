#ifndef DELETEANIMATIONCOMMAND_H
#define DELETEANIMATIONCOMMAND_H

#include "animation/animationowningcommand.h"

// Takes an animation out of the list and keeps that very object, which undo puts back at its
// index. The command owns the animation exactly while it is out of the list.
class DeleteAnimationCommand : public AnimationOwningCommand
{
public:
    DeleteAnimationCommand(
            AnimationSystem *animationSystem, int index, UndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void writeFields(QDebug &debug) const override;
};

#endif // DELETEANIMATIONCOMMAND_H
