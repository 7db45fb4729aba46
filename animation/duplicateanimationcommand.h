#ifndef DUPLICATEANIMATIONCOMMAND_H
#define DUPLICATEANIMATIONCOMMAND_H

#include "animation/animationowningcommand.h"

#include <QString>

// Appends a copy of an animation, made once at construction from the source's settings then (the
// copy plays forwards whatever the source does). Redo and undo move that one object in and out of
// the list; the command owns it exactly while it is out.
class DuplicateAnimationCommand : public AnimationOwningCommand
{
public:
    DuplicateAnimationCommand(AnimationSystem *animationSystem, int targetIndex, int duplicateIndex,
            const QString &name, UndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void writeFields(QDebug &debug) const override;

    int mTargetIndex = -1;
};

#endif // DUPLICATEANIMATIONCOMMAND_H
