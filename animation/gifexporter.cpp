/*
 * Copies what an export needs on the caller's thread, runs exportGif() on a worker and brings
 * progress and result back as queued calls on the exporter's thread. A cancel travels the other
 * way through an atomic flag that both sides share. Each run gets a new generation number, which
 * both callbacks compare, so that a late call from a stopped run changes nothing.
 */
#include "animation/gifexporter.h"

#include "animation/animation.h"
#include "animation/animationplayback.h"
#include "animation/gifexport.h"
#include "animation/gifexportprogress.h"

#include <QJsonObject>
#include <QThread>

GifExporter::GifExporter(GifExportProgress *progress, QObject *parent)
    : QObject(parent)
    , mProgress(progress)
{
    connect(mProgress, &GifExportProgress::cancelledChanged, this,
            &GifExporter::onProgressCancelled);
}

GifExporter::~GifExporter()
{
    stop();
}

bool GifExporter::isRunning() const
{
    return mThread != nullptr;
}

bool GifExporter::start(const QImage &sheet, const QUrl &url, const AnimationPlayback &playback)
{
    // An export counts as running until onThreadDone() has handled its result, even when the
    // thread's work is over.
    if (isRunning())
        return false;

    // The thread's own copies: the document's animation and playback belong to this thread.
    QJsonObject animationSettings;
    const Animation *animation = playback.animation();
    if (animation)
        animation->write(animationSettings);
    const int fps = animation ? animation->fps() : 0;
    const double scale = playback.scale();

    const int generation = ++mGeneration;
    auto cancelRequested = std::make_shared<std::atomic<bool>>(false);
    mCancelRequested = cancelRequested;
    mProgress->start(animation ? animation->frameCount() : 0);
    mProgress->setRunning(true);

    mThread.reset(QThread::create([=, this] {
        Animation animationCopy;
        AnimationPlayback playbackCopy;
        // Without an animation the playback copy has none either, and exportGif() fails with its
        // own message.
        if (!animationSettings.isEmpty()) {
            animationCopy.read(animationSettings);
            // Reading gives a damaged frame rate a default; the export decides about it itself.
            animationCopy.setFps(fps);
            playbackCopy.setAnimation(&animationCopy);
        }
        playbackCopy.setScale(scale);

        // The export resets its progress when it starts, so a cancel is passed on at every step.
        GifExportProgress threadProgress;
        // Sender and context both live on the worker, so the slot runs directly inside the
        // export's progress call, and exportGif() sees the cancel before its next frame.
        connect(&threadProgress, &GifExportProgress::progressChanged, &threadProgress,
                [this, &threadProgress, cancelRequested, generation] {
                    if (*cancelRequested)
                        threadProgress.cancel();
                    QMetaObject::invokeMethod(
                            this,
                            [this, generation, framesWritten = threadProgress.framesWritten()] {
                                onFramesWritten(generation, framesWritten);
                            },
                            Qt::QueuedConnection);
                });

        QString errorMessage;
        const bool succeeded = ImageUtils::exportGif(
                sheet, url, playbackCopy, errorMessage, &threadProgress);
        QMetaObject::invokeMethod(
                this,
                [this, generation, succeeded, errorMessage] {
                    onThreadDone(generation, succeeded, errorMessage);
                },
                Qt::QueuedConnection);
    }));
    mThread->start();
    return true;
}

void GifExporter::onProgressCancelled()
{
    // The flag exists only during a run, hence the null check.
    if (mCancelRequested && mProgress->isCancelled())
        *mCancelRequested = true;
}

void GifExporter::onFramesWritten(int generation, int framesWritten)
{
    if (generation == mGeneration && isRunning())
        mProgress->setFramesWritten(framesWritten);
}

void GifExporter::onThreadDone(int generation, bool succeeded, const QString &errorMessage)
{
    if (generation != mGeneration || !isRunning())
        return;

    const bool cancelled = *mCancelRequested;
    // The result is posted from inside the thread function, so the thread may still be finishing,
    // and a QThread must not be destroyed while it runs.
    mThread->wait();
    mThread.reset();
    mCancelRequested.reset();
    mProgress->setRunning(false);
    // Emitted last, when isRunning() is already false, so that a slot can start the next export. A
    // cancel too late to stop the file is reported as a success.
    emit finished(succeeded, cancelled && !succeeded, succeeded ? QString() : errorMessage);
}

void GifExporter::stop()
{
    if (!isRunning())
        return;

    *mCancelRequested = true;
    // This can't deadlock: the worker only posts queued calls to this thread and never waits for
    // it.
    mThread->wait();
    mThread.reset();
    mCancelRequested.reset();
    // Results still queued from the stopped thread are dropped by their generation.
    ++mGeneration;
    mProgress->setRunning(false);
}
