#ifndef AUTOSWATCHWORKER_H
#define AUTOSWATCHWORKER_H

#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>

// Finds the distinct colours of an image for the automatic swatch, on the thread that calls it,
// and answers with one of its two signals. The search gives up early when interruption of that
// thread is requested, answering with the colours found so far.
class AutoSwatchWorker : public QObject
{
    Q_OBJECT

public:
    static constexpr int maximumColours = 10000;

    explicit AutoSwatchWorker(QObject *parent = nullptr);

    Q_INVOKABLE void findUniqueColours(const QImage &image);

signals:
    void errorOccurred(const QString &errorMessage);
    void foundAllUniqueColours(const QList<QColor> &colours);
};

#endif // AUTOSWATCHWORKER_H
