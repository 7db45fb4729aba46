/*
 * Holds the progress and the cancel flag of an export and emits a signal when a value changes;
 * start() announces progress even when the numbers stay the same.
 */
#include "animation/gifexportprogress.h"

GifExportProgress::GifExportProgress(QObject *parent)
    : QObject(parent)
{}

int GifExportProgress::framesWritten() const
{
    return mFramesWritten;
}

int GifExportProgress::frameCount() const
{
    return mFrameCount;
}

bool GifExportProgress::isCancelled() const
{
    return mCancelled;
}

bool GifExportProgress::isRunning() const
{
    return mRunning;
}

void GifExportProgress::setRunning(bool running)
{
    if (running == mRunning)
        return;

    mRunning = running;
    emit runningChanged();
}

void GifExportProgress::start(int frameCount)
{
    // Cleared before progressChanged() goes out, so that a slot answering it with cancel() is not
    // overridden by this reset.
    const bool wasCancelled = mCancelled.exchange(false);
    mFramesWritten = 0;
    mFrameCount = frameCount;
    emit progressChanged();
    if (wasCancelled)
        emit cancelledChanged();
}

void GifExportProgress::setFramesWritten(int framesWritten)
{
    if (framesWritten == mFramesWritten)
        return;

    mFramesWritten = framesWritten;
    emit progressChanged();
}

void GifExportProgress::cancel()
{
    // The exchange lets just one of several simultaneous calls emit.
    if (!mCancelled.exchange(true))
        emit cancelledChanged();
}
