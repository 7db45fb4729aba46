#ifndef DUPLICATEANIMATIONCOMMAND_H
#define DUPLICATEANIMATIONCOMMAND_H

#include "animation/animation.h"
#include "projects/undocommand.h"

#include <QDebug>
#include <QString>

#include <memory>

class AnimationSystem;

// Appends a copy of an animation, made once at construction from the source's settings then (the
// copy plays forwards whatever the source does). Redo and undo move that one object in and out of
// the list; the command owns it exactly while it is out.
class DuplicateAnimationCommand : public UndoCommand
{
public:
    DuplicateAnimationCommand(AnimationSystem *animationSystem, int targetIndex, int duplicateIndex,
            const QString &name, UndoCommand *parent = nullptr);
    ~DuplicateAnimationCommand() override;

    void undo() override;
    void redo() override;

private:
    void writeFields(QDebug &debug) const override;

    AnimationSystem *mAnimationSystem = nullptr;
    int mTargetIndex = -1;
    int mDuplicateIndex = -1;
    std::unique_ptr<Animation> mAnimation;
};

#endif // DUPLICATEANIMATIONCOMMAND_H
