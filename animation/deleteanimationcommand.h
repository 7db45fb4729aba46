#ifndef DELETEANIMATIONCOMMAND_H
#define DELETEANIMATIONCOMMAND_H

#include "animation/animation.h"
#include "projects/undocommand.h"

#include <QDebug>

#include <memory>

class AnimationSystem;

// Takes an animation out of the list and keeps that very object, which undo puts back at its
// index. The command owns the animation exactly while it is out of the list.
class DeleteAnimationCommand : public UndoCommand
{
public:
    DeleteAnimationCommand(
            AnimationSystem *animationSystem, int index, UndoCommand *parent = nullptr);
    ~DeleteAnimationCommand() override;

    void undo() override;
    void redo() override;

private:
    void writeFields(QDebug &debug) const override;

    AnimationSystem *mAnimationSystem = nullptr;
    int mIndex = -1;
    std::unique_ptr<Animation> mAnimation;
};

#endif // DELETEANIMATIONCOMMAND_H
