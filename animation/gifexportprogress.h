#ifndef GIFEXPORTPROGRESS_H
#define GIFEXPORTPROGRESS_H

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <atomic>

// Follows a running GIF export and lets it be stopped. The exporter announces each frame that it
// has written and asks before each frame whether to go on; cancel() may be called from any
// thread, or from a slot connected to progressChanged().
class GifExportProgress : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int framesWritten READ framesWritten NOTIFY progressChanged)
    Q_PROPERTY(int frameCount READ frameCount NOTIFY progressChanged)
    Q_PROPERTY(bool cancelled READ isCancelled NOTIFY cancelledChanged)
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit GifExportProgress(QObject *parent = nullptr);

    int framesWritten() const;
    int frameCount() const;
    bool isCancelled() const;

    // Called by the exporter: a new export of frameCount frames starts, not cancelled.
    void start(int frameCount);
    void setFramesWritten(int framesWritten);

public slots:
    void cancel();

signals:
    void progressChanged();
    void cancelledChanged();

private:
    int mFramesWritten = 0;
    int mFrameCount = 0;
    std::atomic<bool> mCancelled = false;
};

#endif // GIFEXPORTPROGRESS_H
