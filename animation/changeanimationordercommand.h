#ifndef CHANGEANIMATIONORDERCOMMAND_H
#define CHANGEANIMATIONORDERCOMMAND_H

#include "projects/undocommand.h"

#include <QDebug>

class AnimationSystem;

// Moves an animation to another place in the list; the current animation stays current.
class ChangeAnimationOrderCommand : public UndoCommand
{
public:
    ChangeAnimationOrderCommand(AnimationSystem *animationSystem, int oldIndex, int newIndex,
            UndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void writeFields(QDebug &debug) const override;

    AnimationSystem *mAnimationSystem = nullptr;
    int mOldIndex = -1;
    int mNewIndex = -1;
};

#endif // CHANGEANIMATIONORDERCOMMAND_H
