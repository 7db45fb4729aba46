#ifndef GIFEXPORTER_H
#define GIFEXPORTER_H

#include <QImage>
#include <QObject>
#include <QString>
#include <QUrl>

#include <atomic>
#include <memory>

class AnimationPlayback;
class GifExportProgress;
class QThread;

// Runs GIF exports, one at a time, on a thread of their own, so that the window stays responsive
// while a long animation is dithered. The thread gets copies of all it needs (the sprite sheet,
// the animation's settings and the scale) and never touches the document, which may change or go
// while the export runs. The progress object, which lives on the caller's thread, follows each
// written frame; cancelling it stops the export before its next frame, keeping an existing file.
class GifExporter : public QObject
{
    Q_OBJECT

public:
    explicit GifExporter(GifExportProgress *progress, QObject *parent = nullptr);
    // Cancels a running export and waits for its thread.
    ~GifExporter() override;

    bool isRunning() const;

    // Starts exporting the playback's animation, cut from sheet, to url. False when an export is
    // already running (nothing starts then); the result of a started export comes through
    // finished().
    bool start(const QImage &sheet, const QUrl &url, const AnimationPlayback &playback);

signals:
    // errorMessage is empty on success. An export that was cancelled through the progress
    // object also ends with cancelled set.
    void finished(bool succeeded, bool cancelled, const QString &errorMessage);

private:
    void onProgressCancelled();
    void onFramesWritten(int generation, int framesWritten);
    void onThreadDone(int generation, bool succeeded, const QString &errorMessage);
    // Cancels and waits for a running thread; its result is dropped.
    void stop();

    GifExportProgress *mProgress = nullptr;
    std::unique_ptr<QThread> mThread;
    // Shared with the thread, which reads it before each frame.
    std::shared_ptr<std::atomic<bool>> mCancelRequested;
    // Tells the results of the current export from those of one that was stopped.
    int mGeneration = 0;
};

#endif // GIFEXPORTER_H
