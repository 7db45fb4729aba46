#ifndef MODIFYANIMATIONCOMMAND_H
#define MODIFYANIMATIONCOMMAND_H

#include "projects/undocommand.h"

#include <QDebug>
#include <QString>

class Animation;
class AnimationSystem;

// Changes every setting of the animation at an index: redo sets the new values, undo the ones the
// animation had at construction. The animation is looked up by index each time.
class ModifyAnimationCommand : public UndoCommand
{
public:
    ModifyAnimationCommand(AnimationSystem *animationSystem, int index, const QString &name,
            int fps, int frameCount, int frameX, int frameY, int frameWidth, int frameHeight,
            bool reverse, UndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void writeFields(QDebug &debug) const override;

    struct Settings
    {
        QString name;
        int fps = 0;
        int frameCount = 0;
        int frameX = 0;
        int frameY = 0;
        int frameWidth = 0;
        int frameHeight = 0;
        bool reverse = false;
    };

    void apply(const Settings &settings);

    AnimationSystem *mAnimationSystem = nullptr;
    int mIndex = -1;
    Settings mNew;
    Settings mOld;
};

#endif // MODIFYANIMATIONCOMMAND_H
