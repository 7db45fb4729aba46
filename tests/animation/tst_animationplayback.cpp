/*
 * Steps an AnimationPlayback through the frames of an Animation and checks which frame it shows,
 * when it stops and how its timer runs. No test waits for real time: the helpers look up the
 * playback's timer in the event dispatcher and send its timer event directly, so each tick takes
 * effect before the next line runs. The playback does not own its animation; the tests hold it in
 * a unique_ptr declared before the playback, so it normally outlives it. Pausing, switching and
 * deleting are checked against both the frame state and the timer, because a timer left running
 * would go on changing frames.
 */
#include "animation/animation.h"
#include "animation/animationplayback.h"
#include "testregistry.h"

#include <QAbstractEventDispatcher>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QTimerEvent>

#include <chrono>
#include <cmath>
#include <memory>

// Slots ending in _data fill the tables for the tests of the same name; the others run once.
class tst_AnimationPlayback : public QObject
{
    Q_OBJECT

private slots:
    void newPlayback();
    void playWithoutAnimation();
    void interval_data();
    void interval();
    void stepping_data();
    void stepping();
    void pauseAndResume();
    void restartAfterRunEnds();
    void reverseChangeGoesToStart();
    void fpsChangeRestartsTimer();
    void switchAnimationWhilePlaying();
    void animationDeletedWhilePlaying();
    void progress_data();
    void progress();
    void reset();
    void writeAndRead();
    void readDamagedScale_data();
    void readDamagedScale();
};

namespace {

// The caller owns the result. The default rate of 4 frames per second gives a tick interval of 250
// ms, and frameCount sets the highest frame index, frameCount - 1.
std::unique_ptr<Animation> makeAnimation(int frameCount, int fps = 4, bool reverse = false)
{
    auto animation = std::make_unique<Animation>();
    animation->setName(QStringLiteral("a"));
    animation->setFrameCount(frameCount);
    animation->setFps(fps);
    animation->setFrameWidth(16);
    animation->setFrameHeight(16);
    animation->setReverse(reverse);
    return animation;
}

// Asks the dispatcher of the current thread, which exists only once there is an application
// object. A playback that claims to be stopped but keeps its timer is found out this way.
QList<QAbstractEventDispatcher::TimerInfoV2> timersOf(QObject *object)
{
    return QAbstractEventDispatcher::instance()->timersForObject(object);
}

// The interval of the playback's only timer in milliseconds, -1 when it has no timer or several.
int intervalOf(QObject *object)
{
    const QList<QAbstractEventDispatcher::TimerInfoV2> timers = timersOf(object);
    if (timers.size() != 1)
        return -1;
    // The dispatcher keeps the interval in a finer unit, and the cast cuts off any fraction of a
    // millisecond.
    return int(
            std::chrono::duration_cast<std::chrono::milliseconds>(timers.first().interval).count());
}

// Delivers one tick of the playback's running timer without waiting for it.
bool tick(AnimationPlayback &playback)
{
    const QList<QAbstractEventDispatcher::TimerInfoV2> timers = timersOf(&playback);
    if (timers.size() != 1)
        return false;
    // The event carries the id of the live timer, so it looks to the playback like a real timeout.
    // A playback without a timer gets no event and the helper returns false, which makes the
    // QVERIFY around it fail.
    QTimerEvent event(timers.first().timerId);
    return QCoreApplication::sendEvent(&playback, &event);
}

} // namespace

void tst_AnimationPlayback::newPlayback()
{
    AnimationPlayback playback;
    QCOMPARE(playback.animation(), nullptr);
    QCOMPARE(playback.currentFrameIndex(), 0);
    // -1 stands for not being paused; 0 could not, as it is a valid frame.
    QCOMPARE(playback.pauseIndex(), -1);
    QCOMPARE(playback.scale(), 1.0);
    QCOMPARE(playback.shouldLoop(), true);
    QCOMPARE(playback.isPlaying(), false);
    QCOMPARE(playback.progress(), 0.0);
    QVERIFY(timersOf(&playback).isEmpty());
}

void tst_AnimationPlayback::playWithoutAnimation()
{
    AnimationPlayback playback;
    QSignalSpy playingSpy(&playback, &AnimationPlayback::playingChanged);
    // The expected warning must be registered before the call, and the test fails if it does not
    // appear.
    QTest::ignoreMessage(QtWarningMsg, "Can't play without an animation");
    playback.setPlaying(true);
    QCOMPARE(playback.isPlaying(), false);
    QCOMPARE(playingSpy.count(), 0);
    QVERIFY(timersOf(&playback).isEmpty());
}

// The interval is 1000 divided by the rate in whole milliseconds, rounded down: 1000 / 3 gives
// 333, 1000 / 7 gives 142 and 1000 / 60 gives 16.
void tst_AnimationPlayback::interval_data()
{
    QTest::addColumn<int>("fps");
    QTest::addColumn<int>("milliseconds");

    QTest::newRow("1") << 1 << 1000;
    QTest::newRow("3") << 3 << 333;
    QTest::newRow("4") << 4 << 250;
    QTest::newRow("7") << 7 << 142;
    QTest::newRow("60") << 60 << 16;
    // Rates of zero and below tick once a second, like a rate of 1, which keeps a division by zero
    // or a negative interval from reaching the timer.
    QTest::newRow("0") << 0 << 1000;
    QTest::newRow("negative") << -5 << 1000;
}

void tst_AnimationPlayback::interval()
{
    QFETCH(int, fps);
    QFETCH(int, milliseconds);

    const auto animation = makeAnimation(4, fps);
    AnimationPlayback playback;
    playback.setAnimation(animation.get());
    playback.setPlaying(true);

    QCOMPARE(intervalOf(&playback), milliseconds);
    // The toolkit makes coarse timers below 20 ms precise.
    if (milliseconds >= 20)
        QCOMPARE(timersOf(&playback).first().timerType, Qt::CoarseTimer);

    // Stopping has to end the timer itself, not just change the flag.
    playback.setPlaying(false);
    QVERIFY(timersOf(&playback).isEmpty());
}

void tst_AnimationPlayback::stepping_data()
{
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<bool>("loop");
    QTest::addColumn<int>("startFrame");
    QTest::addColumn<QList<int>>("frames");
    QTest::addColumn<bool>("playingAfter");

    // Nine ticks pass the end twice: after frame 3 comes 0 again, and play goes on.
    QTest::newRow("loop") << false << true << 0 << QList<int>{1, 2, 3, 0, 1, 2, 3, 0, 1} << true;
    // The fourth tick goes back to the start frame and ends the run, so a finished animation rests
    // on frame 0 and not on frame 3.
    QTest::newRow("no loop") << false << false << 0 << QList<int>{1, 2, 3, 0} << false;
    QTest::newRow("reverse loop") << true << true << 3 << QList<int>{2, 1, 0, 3, 2} << true;
    // In reverse the start frame is the last one, 4 - 1 = 3, and the run ends there after passing
    // 0.
    QTest::newRow("reverse no loop") << true << false << 3 << QList<int>{2, 1, 0, 3} << false;
}

void tst_AnimationPlayback::stepping()
{
    QFETCH(bool, reverse);
    QFETCH(bool, loop);
    QFETCH(QList<int>, frames);

    const auto animation = makeAnimation(4, 4, reverse);
    AnimationPlayback playback;
    playback.setLoop(loop);
    playback.setAnimation(animation.get());
    // Setting the animation already moves to the start frame, before anything plays.
    QTEST(playback.currentFrameIndex(), "startFrame");
    QTEST(playback.startFrameIndex(), "startFrame");
    playback.setPlaying(true);

    // Created after play has started, so it counts the ticks alone.
    QSignalSpy frameSpy(&playback, &AnimationPlayback::currentFrameIndexChanged);
    QList<int> shown;
    for (int i = 0; i < frames.size(); ++i) {
        // Each tick needs a running timer, so this also proves that a run without looping does not
        // end before its last listed frame.
        QVERIFY(tick(playback));
        shown.append(playback.currentFrameIndex());
    }
    QCOMPARE(shown, frames);
    // One signal per tick, including the tick that returns to the start frame and stops.
    QCOMPARE(frameSpy.count(), frames.size());
    QTEST(playback.isPlaying(), "playingAfter");
    QCOMPARE(timersOf(&playback).size(), playback.isPlaying() ? 1 : 0);
    // A run that ends by itself leaves no pause index, unlike a pause, so the next play begins at
    // the start frame.
    if (!playback.isPlaying())
        QCOMPARE(playback.pauseIndex(), -1);
}

void tst_AnimationPlayback::pauseAndResume()
{
    const auto animation = makeAnimation(4);
    AnimationPlayback playback;
    playback.setAnimation(animation.get());
    QSignalSpy playingSpy(&playback, &AnimationPlayback::playingChanged);
    playback.setPlaying(true);
    QVERIFY(tick(playback));
    QVERIFY(tick(playback));
    playback.setPlaying(false);
    // One signal for starting and one for pausing; the ticks in between add none. Two ticks from
    // frame 0 lead to frame 2, which becomes the pause index.
    QCOMPARE(playingSpy.count(), 2);
    QCOMPARE(playback.pauseIndex(), 2);
    QVERIFY(timersOf(&playback).isEmpty());

    // Moving the frame while paused (the preview's slider) does not change where play resumes.
    playback.setCurrentFrameIndex(0);
    playback.setPlaying(true);
    // The pause index 2 wins over the frame 0 set meanwhile, and is cleared once used.
    QCOMPARE(playback.currentFrameIndex(), 2);
    QCOMPARE(playback.pauseIndex(), -1);
    QVERIFY(tick(playback));
    QCOMPARE(playback.currentFrameIndex(), 3);
}

void tst_AnimationPlayback::restartAfterRunEnds()
{
    const auto animation = makeAnimation(4);
    AnimationPlayback playback;
    playback.setLoop(false);
    playback.setAnimation(animation.get());
    playback.setPlaying(true);
    // The ticks show 1, 2, 3 and 0; the fourth ends the run.
    for (int i = 0; i < 4; ++i)
        QVERIFY(tick(playback));
    QVERIFY(!playback.isPlaying());

    playback.setPlaying(true);
    QCOMPARE(playback.currentFrameIndex(), 0);
    QVERIFY(tick(playback));
    QCOMPARE(playback.currentFrameIndex(), 1);
}

// Pauses at frame 1 and then turns the direction round. The playback must jump to the new start
// frame, 4 - 1 = 3, and forget the pause; with the old pause index, play would resume at frame 1.
void tst_AnimationPlayback::reverseChangeGoesToStart()
{
    const auto animation = makeAnimation(4);
    AnimationPlayback playback;
    playback.setAnimation(animation.get());
    playback.setPlaying(true);
    QVERIFY(tick(playback));
    playback.setPlaying(false);
    QCOMPARE(playback.pauseIndex(), 1);

    animation->setReverse(true);
    QCOMPARE(playback.currentFrameIndex(), 3);
    QCOMPARE(playback.pauseIndex(), -1);
    playback.setPlaying(true);
    QCOMPARE(playback.currentFrameIndex(), 3);
    QVERIFY(tick(playback));
    QCOMPARE(playback.currentFrameIndex(), 2);
}

void tst_AnimationPlayback::fpsChangeRestartsTimer()
{
    const auto animation = makeAnimation(4, 4);
    AnimationPlayback playback;
    playback.setAnimation(animation.get());

    // A new rate must not start a timer while nothing plays.
    animation->setFps(10);
    QVERIFY(timersOf(&playback).isEmpty());

    animation->setFps(4);
    playback.setPlaying(true);
    QCOMPARE(intervalOf(&playback), 250);
    // The running timer is replaced by one of 1000 / 8 = 125 ms. Play continues from the same
    // frame, so the next tick goes from 0 to 1.
    animation->setFps(8);
    QCOMPARE(intervalOf(&playback), 125);
    QVERIFY(playback.isPlaying());
    QVERIFY(tick(playback));
    QCOMPARE(playback.currentFrameIndex(), 1);
}

void tst_AnimationPlayback::switchAnimationWhilePlaying()
{
    const auto first = makeAnimation(4);
    // Five frames in reverse at 20 per second: the start frame is 4 and the interval 1000 / 20 =
    // 50 ms.
    const auto second = makeAnimation(5, 20, true);
    AnimationPlayback playback;
    playback.setAnimation(first.get());
    playback.setPlaying(true);
    QVERIFY(tick(playback));
    QVERIFY(tick(playback));

    QSignalSpy animationSpy(&playback, &AnimationPlayback::animationChanged);
    playback.setAnimation(second.get());
    QCOMPARE(animationSpy.count(), 1);
    // The signal carries the previous animation, not the new one, which can be read from the
    // playback.
    QCOMPARE(animationSpy.first().first().value<Animation *>(), first.get());
    QVERIFY(playback.isPlaying());
    QCOMPARE(playback.currentFrameIndex(), 4);
    QCOMPARE(intervalOf(&playback), 50);
    QVERIFY(tick(playback));
    QCOMPARE(playback.currentFrameIndex(), 3);

    // The old animation no longer drives this playback.
    first->setReverse(true);
    first->setFps(1);
    QCOMPARE(playback.currentFrameIndex(), 3);
    QCOMPARE(intervalOf(&playback), 50);

    // Without an animation nothing plays, but the next animation picks up where it left off.
    playback.setAnimation(nullptr);
    QVERIFY(!playback.isPlaying());
    QVERIFY(timersOf(&playback).isEmpty());
    playback.setAnimation(first.get());
    QVERIFY(playback.isPlaying());
    // The first animation was reversed above, so its start frame is 4 - 1 = 3, the same number the
    // second one showed last.
    QCOMPARE(playback.currentFrameIndex(), 3);
}

void tst_AnimationPlayback::animationDeletedWhilePlaying()
{
    auto animation = makeAnimation(4);
    AnimationPlayback playback;
    playback.setAnimation(animation.get());
    playback.setPlaying(true);
    QSignalSpy animationSpy(&playback, &AnimationPlayback::animationChanged);

    // Destroys the animation under a running playback. The playback must notice, clear its pointer
    // and stop the timer, since the next tick would otherwise use a deleted object.
    animation.reset();
    QCOMPARE(playback.animation(), nullptr);
    QVERIFY(!playback.isPlaying());
    QVERIFY(timersOf(&playback).isEmpty());
    QCOMPARE(animationSpy.count(), 1);
    QCOMPARE(playback.progress(), 0.0);
}

// Progress is the distance from the start frame divided by frameCount - 1. Frame 1 of 5 gives 1 /
// 4 = 0.25 forwards and (4 - 1) / 4 = 0.75 in reverse, so it grows from 0 to 1 in both directions.
void tst_AnimationPlayback::progress_data()
{
    QTest::addColumn<int>("frameCount");
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<int>("frame");
    QTest::addColumn<double>("progress");

    QTest::newRow("forwards") << 5 << false << 1 << 0.25;
    QTest::newRow("reverse") << 5 << true << 1 << 0.75;
    QTest::newRow("last") << 5 << false << 4 << 1.0;
    QTest::newRow("reverse start") << 5 << true << 4 << 0.0;
    // A single frame never moves: its progress is 0 rather than 0 / 0.
    QTest::newRow("one frame") << 1 << false << 0 << 0.0;
    QTest::newRow("one frame reverse") << 1 << true << 0 << 0.0;
}

void tst_AnimationPlayback::progress()
{
    QFETCH(int, frameCount);
    QFETCH(bool, reverse);
    QFETCH(int, frame);

    const auto animation = makeAnimation(frameCount, 4, reverse);
    AnimationPlayback playback;
    playback.setAnimation(animation.get());
    playback.setCurrentFrameIndex(frame);
    QVERIFY(!std::isnan(playback.progress()));
    QTEST(playback.progress(), "progress");
}

void tst_AnimationPlayback::reset()
{
    const auto animation = makeAnimation(4);
    AnimationPlayback playback;
    playback.setAnimation(animation.get());
    // Scale, loop, frame and playing state all differ from those of a new playback before the
    // reset, so a value it forgets is noticed. The animation is the one thing it keeps.
    playback.setScale(3.0);
    playback.setLoop(false);
    playback.setPlaying(true);
    QVERIFY(tick(playback));
    QVERIFY(tick(playback));

    playback.reset();
    QCOMPARE(playback.animation(), animation.get());
    QCOMPARE(playback.currentFrameIndex(), 0);
    QCOMPARE(playback.pauseIndex(), -1);
    QCOMPARE(playback.isPlaying(), false);
    QCOMPARE(playback.scale(), 1.0);
    QCOMPARE(playback.shouldLoop(), true);
    QVERIFY(timersOf(&playback).isEmpty());
}

void tst_AnimationPlayback::writeAndRead()
{
    const auto animation = makeAnimation(4);
    AnimationPlayback playback;
    playback.setScale(2.5);
    playback.setLoop(false);
    QJsonObject json{{QStringLiteral("other"), 1}};
    // Writes into the object it is given and leaves other keys alone. Frame and playing state are
    // not stored.
    playback.write(json);
    QCOMPARE(json,
            (QJsonObject{{QStringLiteral("other"), 1},
                    {QStringLiteral("scale"), 2.5}, {QStringLiteral("loop"), false}}));

    AnimationPlayback readBack;
    readBack.setAnimation(animation.get());
    // Playing before the read, so that the check below shows reading stops it.
    readBack.setPlaying(true);
    readBack.read(json);
    QCOMPARE(readBack.scale(), 2.5);
    QCOMPARE(readBack.shouldLoop(), false);
    QCOMPARE(readBack.isPlaying(), false);

    // A whole JSON number is as good a scale as a fractional one.
    readBack.read(QJsonObject{{QStringLiteral("scale"), 4}, {QStringLiteral("loop"), true}});
    QCOMPARE(readBack.scale(), 4.0);
    QCOMPARE(readBack.shouldLoop(), true);
}

void tst_AnimationPlayback::readDamagedScale_data()
{
    QTest::addColumn<QJsonObject>("json");

    QTest::newRow("empty") << QJsonObject();
    QTest::newRow("zero") << QJsonObject{{QStringLiteral("scale"), 0}};
    QTest::newRow("negative") << QJsonObject{{QStringLiteral("scale"), -2}};
    // A JSON string is not converted to a number, so "2" counts as no scale at all.
    QTest::newRow("text") << QJsonObject{{QStringLiteral("scale"), QStringLiteral("2")}};
}

void tst_AnimationPlayback::readDamagedScale()
{
    QFETCH(QJsonObject, json);

    AnimationPlayback playback;
    // Neither the default nor a value from the table, so a read that left the scale untouched
    // would fail.
    playback.setScale(3.0);
    playback.read(json);
    // A scale that would show nothing becomes the scale of a new playback.
    QCOMPARE(playback.scale(), AnimationPlayback::defaultScale);
    // A missing loop key reads as false, although a new playback loops.
    QCOMPARE(playback.shouldLoop(), false);
    QCOMPARE(playback.isPlaying(), false);
}

VEXLO_TEST_GUILESS_MAIN(tst_AnimationPlayback)

#include "tst_animationplayback.moc"
