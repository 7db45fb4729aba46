#ifndef GIFEXPORTPROGRESS_H
#define GIFEXPORTPROGRESS_H

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <atomic>

// Follows a running GIF export and lets it be stopped. The exporter announces each frame that it
// has written and asks before each frame whether to go on; cancel() may be called from any
// thread, or from a slot connected to progressChanged(). An export on a thread of its own
// (GifExporter) reports through an object on the window's thread, which is running meanwhile.
class GifExportProgress : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int framesWritten READ framesWritten NOTIFY progressChanged)
    Q_PROPERTY(int frameCount READ frameCount NOTIFY progressChanged)
    Q_PROPERTY(bool cancelled READ isCancelled NOTIFY cancelledChanged)
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit GifExportProgress(QObject *parent = nullptr);

    int framesWritten() const;
    int frameCount() const;
    bool isCancelled() const;
    bool isRunning() const;
    void setRunning(bool running);

    // Called by the exporter: a new export of frameCount frames starts, not cancelled.
    void start(int frameCount);
    void setFramesWritten(int framesWritten);

public slots:
    void cancel();

signals:
    void progressChanged();
    void cancelledChanged();
    void runningChanged();

private:
    int mFramesWritten = 0;
    int mFrameCount = 0;
    std::atomic<bool> mCancelled = false;
    bool mRunning = false;
};

#endif // GIFEXPORTPROGRESS_H
