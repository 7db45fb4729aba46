/*
 * Drives the current frame of an animation from a QObject timer. Playback starts and stops through
 * setPlaying(), and the timer runs while mPlaying is set, which in turn needs an animation.
 * timerEvent() advances the frame and, at the end, wraps to the start frame and may stop.
 * mPauseIndex, -1 when empty, holds the frame to resume from; since stopping fills it, code that
 * wants a fresh start clears it afterwards.
 */
#include "animation/animationplayback.h"

#include <QLoggingCategory>
#include <QTimerEvent>

#include <algorithm>

Q_LOGGING_CATEGORY(lcAnimationPlayback, "app.animationPlayback")

AnimationPlayback::AnimationPlayback(QObject *parent)
    : QObject(parent)
{}

Animation *AnimationPlayback::animation() const
{
    return mAnimation;
}

void AnimationPlayback::setAnimation(Animation *animation)
{
    qCDebug(lcAnimationPlayback) << "setAnimation called on" << objectName() << "with" << animation
                                 << "- current animation is" << mAnimation;
    if (animation == mAnimation)
        return;

    Animation *const oldAnimation = mAnimation;
    if (oldAnimation) {
        disconnect(oldAnimation, nullptr, this, nullptr);
        // setPlaying(false) also clears mResumePlaying, so the state is saved first and put back
        // after. The flag outlasts a null animation: playing A, then setting null, then B, starts
        // B.
        const bool wasPlaying = mPlaying;
        setPlaying(false);
        mResumePlaying = wasPlaying;
    }

    mAnimation = animation;
    // Stopping stored a frame of the old animation; it must be gone before setPlaying(true) below,
    // which would jump to it.
    mPauseIndex = -1;

    if (mAnimation) {
        connect(mAnimation, &Animation::fpsChanged, this, &AnimationPlayback::onFpsChanged);
        connect(mAnimation, &Animation::reverseChanged, this,
                &AnimationPlayback::setCurrentIndexToStart);
        // The animation is borrowed: when its owner deletes it, stop reading it.
        connect(mAnimation, &QObject::destroyed, this, &AnimationPlayback::onAnimationDestroyed);
        if (mResumePlaying)
            setPlaying(true);
    }

    emit animationChanged(oldAnimation);

    if (mAnimation)
        setCurrentIndexToStart();
}

int AnimationPlayback::currentFrameIndex() const
{
    return mCurrentFrameIndex;
}

void AnimationPlayback::setCurrentFrameIndex(int index)
{
    if (index == mCurrentFrameIndex)
        return;

    qCDebug(lcAnimationPlayback) << "currentFrameIndex of" << objectName() << "was"
                                 << mCurrentFrameIndex << "and is now" << index;
    mCurrentFrameIndex = index;
    emit currentFrameIndexChanged();
}

double AnimationPlayback::scale() const
{
    return mScale;
}

void AnimationPlayback::setScale(const double &scale)
{
    if (qFuzzyCompare(scale, mScale))
        return;

    mScale = scale;
    emit scaleChanged();
}

bool AnimationPlayback::shouldLoop() const
{
    return mLoop;
}

void AnimationPlayback::setLoop(bool loop)
{
    if (loop == mLoop)
        return;

    mLoop = loop;
    emit loopChanged();
}

bool AnimationPlayback::isPlaying() const
{
    return mPlaying;
}

void AnimationPlayback::setPlaying(bool playing)
{
    if (playing && !mAnimation) {
        qWarning() << "Can't play without an animation";
        return;
    }

    qCDebug(lcAnimationPlayback) << "setPlaying called on" << objectName() << "with" << playing
                                 << "- current value is" << mPlaying;
    if (playing == mPlaying)
        return;

    if (mPlaying) {
        qCDebug(lcAnimationPlayback) << "killing timer on" << objectName();
        stopFrameTimer();
    }

    mPlaying = playing;
    mResumePlaying = playing;

    if (mPlaying) {
        qCDebug(lcAnimationPlayback) << "starting timer on" << objectName();
        // The stored frame wins over one set while paused: pause at 3, set the current frame to 0,
        // and playing goes on from 3.
        if (mPauseIndex != -1) {
            qCDebug(lcAnimationPlayback)
                    << "resuming animation on" << objectName() << "from" << mPauseIndex;
            setCurrentFrameIndex(mPauseIndex);
            mPauseIndex = -1;
        }
        startFrameTimer();
    } else {
        mPauseIndex = mCurrentFrameIndex;
    }

    emit playingChanged();
}

int AnimationPlayback::pauseIndex() const
{
    return mPauseIndex;
}

double AnimationPlayback::progress() const
{
    // A single frame (or a damaged count) has no way to go: it is always at the start.
    if (!mAnimation || mAnimation->frameCount() <= 1)
        return 0.0;

    // With 5 frames, frame 1 is at 1 / 4 = 0.25; in reverse, where frame 4 comes first, it is at
    // 0.75.
    const double fraction = mCurrentFrameIndex / (double(mAnimation->frameCount()) - 1.0);
    return mAnimation->isReverse() ? 1.0 - fraction : fraction;
}

int AnimationPlayback::startFrameIndex() const
{
    // With 4 frames in reverse this is 3; a count of 0 or less is taken as 1 and gives 0.
    return mAnimation && mAnimation->isReverse() ? std::max(mAnimation->frameCount(), 1) - 1 : 0;
}

void AnimationPlayback::setCurrentIndexToStart()
{
    setCurrentFrameIndex(startFrameIndex());
    mPauseIndex = -1;
}

void AnimationPlayback::reset()
{
    setCurrentFrameIndex(0);
    setPlaying(false);
    // Cleared after stopping, which would otherwise remember the frame to resume from.
    mPauseIndex = -1;
    mResumePlaying = false;
    setScale(defaultScale);
    setLoop(true);
}

void AnimationPlayback::write(QJsonObject &json) const
{
    json[QStringLiteral("scale")] = mScale;
    json[QStringLiteral("loop")] = mLoop;
}

void AnimationPlayback::read(const QJsonObject &json)
{
    // A scale of zero or less would show nothing at all, so a damaged document gets the default.
    const double scale = json.value(QStringLiteral("scale")).toDouble(defaultScale);
    setScale(scale > 0.0 ? scale : defaultScale);
    // A missing key means no looping here, unlike in a new playback, which loops.
    setLoop(json.value(QStringLiteral("loop")).toBool(false));
    setPlaying(false);
}

void AnimationPlayback::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != mTimerId) {
        QObject::timerEvent(event);
        return;
    }

    // The animation is set here: setPlaying() starts no timer without one, and both ways of losing
    // it stop the timer.
    const bool reverse = mAnimation->isReverse();
    // Wider than int: a frame index set from a script may sit at either end of its range.
    qint64 next = qint64(mCurrentFrameIndex) + (reverse ? -1 : 1);
    const bool finished = reverse ? next < 0 : next >= mAnimation->frameCount();
    qCDebug(lcAnimationPlayback) << "timer triggered on" << objectName() << "- finished"
                                 << finished;
    if (finished) {
        // The frame goes back to the start even when playback stops, so the last frame does not
        // stay on display.
        next = startFrameIndex();
        if (!mLoop) {
            setPlaying(false);
            // The next start begins at the start frame rather than resuming at the end.
            mPauseIndex = -1;
        }
    }
    setCurrentFrameIndex(int(next));
}

void AnimationPlayback::onFpsChanged()
{
    if (!mPlaying)
        return;

    // A running timer keeps its interval, so a new rate needs a new timer. While stopped, the next
    // start picks the rate up.
    stopFrameTimer();
    startFrameTimer();
}

void AnimationPlayback::onAnimationDestroyed()
{
    // The object is already destroyed apart from its QObject part: only forget it.
    mAnimation = nullptr;
    // This also clears mResumePlaying, so the next animation does not start by itself, unlike
    // after setAnimation(nullptr) during playback.
    setPlaying(false);
    mPauseIndex = -1;
    emit animationChanged(nullptr);
}

void AnimationPlayback::startFrameTimer()
{
    // The interval is in whole milliseconds: 4 fps gives 250 and 30 fps gives 33. A rate below 1
    // counts as 1, which also avoids a division by zero.
    mTimerId = QObject::startTimer(1000 / std::max(mAnimation->fps(), 1), Qt::CoarseTimer);
}

void AnimationPlayback::stopFrameTimer()
{
    if (mTimerId != -1)
        killTimer(mTimerId);
    mTimerId = -1;
}
