#ifndef SIGNALRECORDER_H
#define SIGNALRECORDER_H

#include <QMetaMethod>
#include <QObject>
#include <QStringList>

// Records the names of the given object's parameterless and one-argument signals in the order in
// which they are emitted, for tests that check signal order across several signals.
class SignalRecorder : public QObject
{
    Q_OBJECT

public:
    explicit SignalRecorder(QObject *sender, const QStringList &signalNames)
    {
        const QMetaObject *metaObject = sender->metaObject();
        const int slotIndex = SignalRecorder::staticMetaObject.indexOfSlot("record()");
        for (const QString &name : signalNames) {
            for (int i = 0; i < metaObject->methodCount(); ++i) {
                const QMetaMethod method = metaObject->method(i);
                if (method.methodType() == QMetaMethod::Signal
                        && QString::fromLatin1(method.name()) == name) {
                    QMetaObject::connect(sender, i, this, slotIndex);
                    break;
                }
            }
        }
    }

    QStringList names;

private slots:
    void record()
    {
        const QMetaMethod signal = sender()->metaObject()->method(senderSignalIndex());
        names.append(QString::fromLatin1(signal.name()));
    }
};

#endif // SIGNALRECORDER_H
