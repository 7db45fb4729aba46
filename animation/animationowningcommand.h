#ifndef ANIMATIONOWNINGCOMMAND_H
#define ANIMATIONOWNINGCOMMAND_H

#include "animation/animation.h"
#include "projects/undocommand.h"

#include <memory>

class AnimationSystem;

// What the commands that put an animation into the list or take one out share: the index where it
// goes and the ownership of that very object exactly while it is out of the list. The kinds differ
// in the way that redo goes and in their debug forms.
class AnimationOwningCommand : public UndoCommand
{
public:
    ~AnimationOwningCommand() override;

protected:
    AnimationOwningCommand(AnimationSystem *animationSystem, int index, UndoCommand *parent);

    int index() const { return mIndex; }
    // The held animation, or null while the animation is in the list.
    const Animation *heldAnimation() const { return mAnimation.get(); }

    // Holds an animation that is not in the list.
    void hold(std::unique_ptr<Animation> animation);
    // Puts the held animation into the list at the index.
    void insertAnimation();
    // Takes the animation at the index out of the list and holds it.
    void detachAnimation();

private:
    AnimationSystem *mAnimationSystem = nullptr;
    int mIndex = -1;
    std::unique_ptr<Animation> mAnimation;
};

#endif // ANIMATIONOWNINGCOMMAND_H
