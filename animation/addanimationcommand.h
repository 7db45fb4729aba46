#ifndef ADDANIMATIONCOMMAND_H
#define ADDANIMATIONCOMMAND_H

#include "projects/undocommand.h"

#include <QDebug>
#include <QSize>
#include <QString>

class AnimationSystem;

// Appends a new default animation. Each redo makes a new one with the next generated name; undo
// takes it out and deletes it, so the command never owns an animation.
class AddAnimationCommand : public UndoCommand
{
public:
    AddAnimationCommand(AnimationSystem *animationSystem, const QSize &projectSize,
            UndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void writeFields(QDebug &debug) const override;

    AnimationSystem *mAnimationSystem = nullptr;
    QString mName;
    int mIndex = -1;
    QSize mProjectSize;
};

#endif // ADDANIMATIONCOMMAND_H
