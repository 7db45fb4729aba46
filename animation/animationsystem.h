#ifndef ANIMATIONSYSTEM_H
#define ANIMATIONSYSTEM_H

#include "animation/animation.h"
#include "animation/animationplayback.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

// A project's ordered list of animations with one of them current. It owns the animations in its
// list, keeps its playback on the current one, generates names for new animations and announces
// every change of the list with a pair of signals around it, which the list model turns into row
// notifications.
class AnimationSystem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(AnimationPlayback *currentAnimationPlayback READ currentAnimationPlayback CONSTANT)
    Q_PROPERTY(int currentAnimationIndex READ currentAnimationIndex WRITE setCurrentAnimationIndex
                    NOTIFY currentAnimationIndexChanged)
    Q_PROPERTY(
            Animation *currentAnimation READ currentAnimation NOTIFY currentAnimationIndexChanged)
    Q_PROPERTY(Animation *editAnimation READ editAnimation CONSTANT)
    Q_PROPERTY(int animationCount READ animationCount NOTIFY animationCountChanged)
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit AnimationSystem(QObject *parent = nullptr);

    int currentAnimationIndex() const;
    void setCurrentAnimationIndex(int index);
    Animation *currentAnimation() const;
    // The scratch animation that dialogs fill in before a change is committed.
    Animation *editAnimation();
    AnimationPlayback *currentAnimationPlayback();
    int animationCount() const;

    Animation *animationAt(int index) const;
    // Inserts an animation, which the system then owns.
    void addAnimation(Animation *animation, int index);
    // The same for an animation that the caller owns: the pointer lets go of it only when the
    // system has taken it, so that a refused animation is neither lost nor owned twice.
    void addAnimation(std::unique_ptr<Animation> &animation, int index);
    // Removes the animation at index and hands it to the caller.
    Animation *takeAnimation(int index);
    void moveAnimation(int fromIndex, int toIndex);

    // Appends a default animation for a canvas of that size and returns its generated name.
    QString addNewAnimation(const QSize &canvasSize);
    // A free name for a copy of the animation; empty when none is found.
    QString generateDuplicateName(const Animation *animation) const;
    QString peekNextGeneratedName() const;
    QString takeNextGeneratedName();

    bool containsAnimation(const QString &name) const;
    int indexOfAnimation(const QString &name) const;
    Animation *findAnimationWithName(const QString &name) const;
    Animation *animationAtNameOrWarn(const QString &name) const;

    // Empties the list (the dropped animations stay children of the system) and returns the system
    // to its initial state.
    void reset();

    void write(QJsonObject &json) const;
    void read(const QJsonObject &json);

signals:
    void currentAnimationIndexChanged();
    void animationCountChanged();
    void preAnimationAdded(int index);
    void postAnimationAdded(int index);
    void animationModified(int index);
    void preAnimationMoved(int fromIndex, int toIndex);
    void postAnimationMoved(int fromIndex, int toIndex);
    void preAnimationRemoved(int index);
    void postAnimationRemoved(int index);
    // Around changes of the whole list (reading a document, resetting).
    void preAnimationsReset();
    void postAnimationsReset();

private:
    bool isValidIndex(int index) const;
    // Makes index current and points the playback at its animation, without signals; returns
    // whether the current index or the current animation changed.
    bool changeCurrentAnimation(int index);
    void adopt(Animation *animation);
    // The lowest generated-name number above the counter whose name is free.
    int nextFreeNameNumber() const;
    void logAnimations(const char *heading) const;
    void readCurrentLayout(const QJsonObject &json);
    void readLegacyLayout(const QJsonObject &json);

    QList<Animation *> mAnimations;
    int mCurrentAnimationIndex = -1;
    AnimationPlayback mCurrentAnimationPlayback;
    Animation mEditAnimation;
    // The number of the last generated name that was taken.
    int mNameCounter = 0;
};

#endif // ANIMATIONSYSTEM_H
