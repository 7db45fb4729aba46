#ifndef ANIMATIONPLAYBACK_H
#define ANIMATIONPLAYBACK_H

#include "animation/animation.h"

#include <QJsonObject>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QTimerEvent;

// Plays one borrowed animation: steps the current frame on a coarse timer at the animation's frame
// rate, forwards or backwards, wraps at the end and either goes on or stops, and remembers where it
// was paused. It also carries the display scale of the preview, which the GIF export uses too.
class AnimationPlayback : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int currentFrameIndex READ currentFrameIndex WRITE setCurrentFrameIndex NOTIFY
                    currentFrameIndexChanged)
    Q_PROPERTY(double scale READ scale WRITE setScale NOTIFY scaleChanged)
    Q_PROPERTY(bool loop READ shouldLoop WRITE setLoop NOTIFY loopChanged)
    Q_PROPERTY(Animation *animation READ animation WRITE setAnimation NOTIFY animationChanged)
    Q_PROPERTY(bool playing READ isPlaying WRITE setPlaying NOTIFY playingChanged)
    Q_PROPERTY(double progress READ progress NOTIFY currentFrameIndexChanged)
    QML_ELEMENT

public:
    // The scale of a new playback, also taken where a document holds no usable one.
    static constexpr double defaultScale = 1.0;

    explicit AnimationPlayback(QObject *parent = nullptr);

    Animation *animation() const;
    void setAnimation(Animation *animation);

    int currentFrameIndex() const;
    void setCurrentFrameIndex(int index);

    double scale() const;
    void setScale(const double &scale);

    bool shouldLoop() const;
    void setLoop(bool loop);

    bool isPlaying() const;
    void setPlaying(bool playing);

    int pauseIndex() const;

    // How far the current frame is through the animation, from 0 to 1, in playing order.
    double progress() const;
    // The first frame in playing order.
    int startFrameIndex() const;

    // Stops and returns frame, scale and loop to their initial values; the animation stays.
    void reset();

    void write(QJsonObject &json) const;
    void read(const QJsonObject &json);

signals:
    void currentFrameIndexChanged();
    void scaleChanged();
    void loopChanged();
    void animationChanged(Animation *oldAnimation);
    void playingChanged();

protected:
    void timerEvent(QTimerEvent *event) override;

private slots:
    void onFpsChanged();
    void setCurrentIndexToStart();
    void onAnimationDestroyed();

private:
    void startFrameTimer();
    void stopFrameTimer();

    Animation *mAnimation = nullptr;
    int mCurrentFrameIndex = 0;
    int mPauseIndex = -1;
    double mScale = defaultScale;
    bool mPlaying = false;
    // Whether playback was running when the animation was last switched away, so that the next
    // animation plays on.
    bool mResumePlaying = false;
    bool mLoop = true;
    int mTimerId = -1;
};

#endif // ANIMATIONPLAYBACK_H
