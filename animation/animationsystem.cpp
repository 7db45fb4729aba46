/*
 * Keeps the ordered list of animations, which of them is current, and the playback that plays it.
 * Adding, taking and moving follow one order: validate, emit the pre signal, change the list,
 * bring index and playback in line through changeCurrentAnimation(), emit the post signal, then
 * the remaining signals, whose listeners thus find everything consistent. Animations in the list
 * are children of the system, and a current index of -1 stands for none. Generated names come from
 * a counter that reset() sets back to 0.
 */
#include "animation/animationsystem.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <QQmlEngine>

Q_LOGGING_CATEGORY(lcAnimationSystem, "app.animationSystem")

namespace {

QString generatedName(int number)
{
    return QStringLiteral("Animation %1").arg(number);
}

void warnInvalidIndex(int index)
{
    qWarning() << "Animation index" << index << "is invalid";
}

} // namespace

AnimationSystem::AnimationSystem(QObject *parent)
    : QObject(parent)
{
    mCurrentAnimationPlayback.setObjectName(QStringLiteral("animationSystemPlayback"));
    mEditAnimation.setObjectName(QStringLiteral("editAnimation"));
    // Both are members: QML must never try to collect them.
    QQmlEngine::setObjectOwnership(&mCurrentAnimationPlayback, QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(&mEditAnimation, QQmlEngine::CppOwnership);
}

int AnimationSystem::currentAnimationIndex() const
{
    return mCurrentAnimationIndex;
}

void AnimationSystem::setCurrentAnimationIndex(int index)
{
    qCDebug(lcAnimationSystem) << "setCurrentAnimationIndex called with" << index
                               << "- mCurrentAnimationIndex is" << mCurrentAnimationIndex;
    // -1 (no current animation) is valid only while there are no animations.
    const bool clearing = index == -1 && mAnimations.isEmpty();
    if (!clearing && !isValidIndex(index)) {
        qWarning() << "Index" << index << "is not a valid current index";
        return;
    }

    if (changeCurrentAnimation(index))
        emit currentAnimationIndexChanged();
}

// Changes index and playback together and returns whether either differed, leaving the signal to
// the caller, who may first have to finish a list change. Both are compared because either can
// change alone: an insertion before the current animation shifts just the index, while removing
// the current first animation puts another one at the same index 0.
bool AnimationSystem::changeCurrentAnimation(int index)
{
    Animation *const animation = index == -1 ? nullptr : mAnimations.at(index);
    if (index == mCurrentAnimationIndex && animation == mCurrentAnimationPlayback.animation())
        return false;

    mCurrentAnimationIndex = index;
    // Does nothing for the same animation, so a mere index shift neither stops nor rewinds it.
    mCurrentAnimationPlayback.setAnimation(animation);
    return true;
}

Animation *AnimationSystem::currentAnimation() const
{
    return mCurrentAnimationIndex == -1 ? nullptr : mAnimations.at(mCurrentAnimationIndex);
}

Animation *AnimationSystem::editAnimation()
{
    return &mEditAnimation;
}

AnimationPlayback *AnimationSystem::currentAnimationPlayback()
{
    return &mCurrentAnimationPlayback;
}

int AnimationSystem::animationCount() const
{
    return mAnimations.size();
}

bool AnimationSystem::isValidIndex(int index) const
{
    return index >= 0 && index < mAnimations.size();
}

Animation *AnimationSystem::animationAt(int index) const
{
    if (!isValidIndex(index)) {
        warnInvalidIndex(index);
        return nullptr;
    }
    return mAnimations.at(index);
}

void AnimationSystem::adopt(Animation *animation)
{
    animation->setParent(this);
    // Commands keep animations that are out of the list; QML must never collect one it was shown.
    QQmlEngine::setObjectOwnership(animation, QQmlEngine::CppOwnership);
}

// A refused animation is neither adopted nor deleted: it stays with the caller, which the other
// overload relies on.
void AnimationSystem::addAnimation(Animation *animation, int index)
{
    // The same object twice in the list would be deleted once and then read again.
    const qsizetype existingIndex = mAnimations.indexOf(animation);
    if (existingIndex != -1) {
        qWarning().noquote().nospace() << "Animation named \"" << animation->name()
                                       << "\" already exists (at index " << existingIndex << ")";
        return;
    }
    if (index < 0 || index > mAnimations.size()) {
        warnInvalidIndex(index);
        return;
    }

    qCDebug(lcAnimationSystem) << "adding new animation" << animation->name() << "at index"
                               << index;
    emit preAnimationAdded(index);
    adopt(animation);
    // Inserting at or before the current animation pushes it back by one: with index 2 current,
    // adding at 1 makes it 3, while adding at 3 leaves it at 2.
    mAnimations.insert(index, animation);
    // Keep the same animation current; the first one becomes current itself.
    const bool currentChanged = changeCurrentAnimation(mAnimations.size() == 1 ? 0
                    : mCurrentAnimationIndex >= index ? mCurrentAnimationIndex + 1
                                                      : mCurrentAnimationIndex);
    emit postAnimationAdded(index);
    emit animationCountChanged();
    if (currentChanged)
        emit currentAnimationIndexChanged();
    logAnimations("animations after adding:");
}

void AnimationSystem::addAnimation(std::unique_ptr<Animation> &animation, int index)
{
    if (!animation)
        return;

    addAnimation(animation.get(), index);
    // adopt() makes this system the parent, so the parent tells whether the animation is in the
    // list. Only then does the pointer let go; after a refused index it still owns the animation.
    if (animation->parent() == this)
        animation.release();
}

// Returns the animation without a parent, so the caller owns it and must keep or delete it; null
// for an invalid index.
Animation *AnimationSystem::takeAnimation(int index)
{
    if (!isValidIndex(index)) {
        warnInvalidIndex(index);
        return nullptr;
    }

    emit preAnimationRemoved(index);
    Animation *animation = mAnimations.takeAt(index);
    // With index 2 current, removing 0 makes it 1. Removing the current one at 2 selects its
    // predecessor, 1, and removing the sole animation gives 0 - 1 = -1.
    int current = mCurrentAnimationIndex;
    if (current > index)
        --current;
    else if (current == index && (mAnimations.isEmpty() || index > 0))
        current = index - 1;
    // With the first animation removed while current, index 0 now names the one that followed it.
    const bool currentChanged = changeCurrentAnimation(current);
    // As a child it would be deleted with the system, although the caller owns it from here on.
    animation->setParent(nullptr);
    emit postAnimationRemoved(index);
    emit animationCountChanged();
    if (currentChanged)
        emit currentAnimationIndexChanged();
    return animation;
}

void AnimationSystem::moveAnimation(int fromIndex, int toIndex)
{
    if (fromIndex == toIndex) {
        qWarning() << "Cannot move animation as fromIndex and toIndex are equal";
        return;
    }
    for (const int index : {fromIndex, toIndex}) {
        if (!isValidIndex(index)) {
            warnInvalidIndex(index);
            return;
        }
    }

    qCDebug(lcAnimationSystem) << "moving animation at index" << fromIndex << "to index" << toIndex;
    // Taken before the move, as the old index may name another animation afterwards. Moving 0 to 2
    // in A, B, C gives B, C, A; if A was current, its index becomes 2.
    Animation *const current = currentAnimation();
    emit preAnimationMoved(fromIndex, toIndex);
    mAnimations.move(fromIndex, toIndex);
    // The same animation stays current, so its playback is not disturbed.
    const bool currentChanged = current && changeCurrentAnimation(mAnimations.indexOf(current));
    emit postAnimationMoved(fromIndex, toIndex);
    if (currentChanged)
        emit currentAnimationIndexChanged();
    logAnimations("animations after moving:");
}

QString AnimationSystem::addNewAnimation(const QSize &canvasSize)
{
    const QString name = takeNextGeneratedName();
    qCDebug(lcAnimationSystem) << "adding new animation" << name;

    auto animation = new Animation;
    animation->setName(name);
    animation->setFps(Animation::defaultFps);
    // A canvas of 64 x 32 gives 4 frames of 16 x 32; one narrower than 8 gives a single frame as
    // wide as the canvas.
    animation->setFrameCount(canvasSize.width() >= 8 ? 4 : 1);
    animation->setFrameX(0);
    animation->setFrameY(0);
    animation->setFrameWidth(canvasSize.width() / animation->frameCount());
    animation->setFrameHeight(canvasSize.height());
    addAnimation(animation, mAnimations.size());
    return name;
}

// For an animation named "Run" this tries "Run Copy", then "Run Copy #2" up to "Run Copy #999".
// The result is empty when all of them are taken or the list is empty, so callers have to allow
// for that.
QString AnimationSystem::generateDuplicateName(const Animation *animation) const
{
    if (mAnimations.isEmpty())
        return QString();

    const QString copyName = animation->name() + QStringLiteral(" Copy");
    if (!containsAnimation(copyName))
        return copyName;
    for (int n = 2; n <= 999; ++n) {
        const QString candidate = copyName + QStringLiteral(" #%1").arg(n);
        if (!containsAnimation(candidate))
            return candidate;
    }
    return QString();
}

int AnimationSystem::nextFreeNameNumber() const
{
    // Names read from a document are not counted, so skip the ones that are taken.
    int number = mNameCounter + 1;
    // With the counter at 1 and "Animation 2" loaded from a document, the result is 3. The loop
    // ends because the list is finite.
    while (containsAnimation(generatedName(number)))
        ++number;
    return number;
}

QString AnimationSystem::peekNextGeneratedName() const
{
    return generatedName(nextFreeNameNumber());
}

QString AnimationSystem::takeNextGeneratedName()
{
    // The counter keeps the number even if the animation is removed later, so it is not handed out
    // again before a reset.
    mNameCounter = nextFreeNameNumber();
    return generatedName(mNameCounter);
}

bool AnimationSystem::containsAnimation(const QString &name) const
{
    return indexOfAnimation(name) != -1;
}

// Names are compared exactly, case included. addAnimation() does not require unique names, so
// among equal ones the lowest index wins.
int AnimationSystem::indexOfAnimation(const QString &name) const
{
    for (int i = 0; i < mAnimations.size(); ++i) {
        if (mAnimations.at(i)->name() == name)
            return i;
    }
    return -1;
}

Animation *AnimationSystem::findAnimationWithName(const QString &name) const
{
    const int index = indexOfAnimation(name);
    return index == -1 ? nullptr : mAnimations.at(index);
}

Animation *AnimationSystem::animationAtNameOrWarn(const QString &name) const
{
    Animation *animation = findAnimationWithName(name);
    if (!animation)
        qWarning().noquote().nospace() << "Animation named \"" << name << "\" doesn't exist";
    return animation;
}

void AnimationSystem::reset()
{
    const int oldCount = mAnimations.size();
    const int oldIndex = mCurrentAnimationIndex;

    emit preAnimationsReset();
    // Drops the pointers without deleting: the objects keep this system as their parent and go
    // with it at the latest.
    mAnimations.clear();
    mCurrentAnimationIndex = -1;
    // The dropped animations are no longer the system's to play.
    mCurrentAnimationPlayback.setAnimation(nullptr);
    // Must follow setAnimation(nullptr), which remembers that playback was running; reset() clears
    // that, so the next animation does not start by itself.
    mCurrentAnimationPlayback.reset();
    mNameCounter = 0;
    emit postAnimationsReset();

    if (oldCount != 0)
        emit animationCountChanged();
    if (oldIndex != -1)
        emit currentAnimationIndexChanged();
}

void AnimationSystem::write(QJsonObject &json) const
{
    QJsonObject playbackJson;
    mCurrentAnimationPlayback.write(playbackJson);
    json[QStringLiteral("currentAnimationPlayback")] = playbackJson;

    QJsonArray animationsJson;
    for (const Animation *animation : mAnimations) {
        QJsonObject animationJson;
        animation->write(animationJson);
        animationsJson.append(animationJson);
    }
    json[QStringLiteral("animations")] = animationsJson;
    json[QStringLiteral("currentAnimationIndex")] = mCurrentAnimationIndex;
}

void AnimationSystem::read(const QJsonObject &json)
{
    // Older documents held a single animation with its playback settings flat in one object.
    if (json.contains(QStringLiteral("fps")))
        readLegacyLayout(json);
    else
        readCurrentLayout(json);
}

// Appends to the list without emptying it, so reset() has to come first if only the document's
// animations are to remain.
void AnimationSystem::readCurrentLayout(const QJsonObject &json)
{
    const QJsonArray animationsJson = json.value(QStringLiteral("animations")).toArray();
    if (!animationsJson.isEmpty()) {
        emit preAnimationsReset();
        for (const QJsonValue &animationJson : animationsJson) {
            auto animation = new Animation;
            adopt(animation);
            animation->read(animationJson.toObject());
            mAnimations.append(animation);
        }
        emit postAnimationsReset();
        emit animationCountChanged();
    }

    mCurrentAnimationPlayback.read(
            json.value(QStringLiteral("currentAnimationPlayback")).toObject());
    // Comes after the list is filled, as the index is checked against it. An index outside the
    // list, or a missing one with animations present, is refused with a warning and the current
    // animation stays as it was.
    setCurrentAnimationIndex(json.value(QStringLiteral("currentAnimationIndex")).toInt(-1));
}

void AnimationSystem::readLegacyLayout(const QJsonObject &json)
{
    // The legacy object has no name and no direction; its other keys are an animation's own.
    auto animation = new Animation;
    animation->read(json);
    // Has to follow read(), which sets an empty name when the key is missing.
    animation->setName(takeNextGeneratedName());
    addAnimation(animation, 0);
    mCurrentAnimationPlayback.read(json);
}

void AnimationSystem::logAnimations(const char *heading) const
{
    // Saves walking the list when nothing would be printed.
    if (!lcAnimationSystem().isDebugEnabled())
        return;

    qCDebug(lcAnimationSystem) << heading;
    for (const Animation *animation : mAnimations)
        qCDebug(lcAnimationSystem) << "-" << animation;
}
