#ifndef KEYSEQUENCEEDITOR_H
#define KEYSEQUENCEEDITOR_H

#include <QKeySequence>
#include <QQuickItem>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <array>

// Records a new key sequence for one shortcut while it has the keyboard focus: up to three key
// combinations, ended by Return or by the third one; Escape or losing the focus abandons the
// recording. Sequences are read and written as portable text, the form the settings store, and
// shown as native text. A sequence that another shortcut uses is refused with a message.
class KeySequenceEditor : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString originalSequence READ originalSequence WRITE setOriginalSequence NOTIFY
                    originalSequenceChanged)
    Q_PROPERTY(QString newSequence READ newSequence NOTIFY newSequenceChanged)
    Q_PROPERTY(QString displaySequence READ displaySequence NOTIFY displaySequenceChanged)
    Q_PROPERTY(bool hasChanged READ hasChanged NOTIFY hasChangedChanged)
    Q_PROPERTY(QVariantMap sequencesInUse READ sequencesInUse WRITE setSequencesInUse NOTIFY
                    sequencesInUseChanged)
    Q_PROPERTY(QString refusal READ refusal NOTIFY refusalChanged)

public:
    explicit KeySequenceEditor(QQuickItem *parent = nullptr);

    QString originalSequence() const;
    void setOriginalSequence(const QString &originalSequence);

    QString newSequence() const;
    QString displaySequence() const;
    bool hasChanged() const;

    // The sequences of the other shortcuts, as portable text, each mapped to the name shown for
    // its shortcut.
    QVariantMap sequencesInUse() const;
    void setSequencesInUse(const QVariantMap &sequencesInUse);

    // Why the last recording was refused; empty when it was not.
    QString refusal() const;

public slots:
    void reset();

signals:
    void originalSequenceChanged();
    void newSequenceChanged();
    void displaySequenceChanged();
    void hasChangedChanged();
    void sequencesInUseChanged();
    void refusalChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void setCurrentSequence(const QString &currentSequence);
    void setNewSequence(const QString &newSequence);
    void setRefusal(const QString &refusal);
    void resetKeysPressed();
    void accept();
    bool validate(const QKeySequence &sequence);

    QKeySequence mOriginalSequence;
    QKeySequence mCurrentSequence;
    QKeySequence mNewSequence;
    QVariantMap mSequencesInUse;
    QString mRefusal;
    // One slot more than a sequence holds, so that the last is always 0 and ends it.
    std::array<int, 4> mKeysPressed = {};
    int mKeyIndex = 0;
};

#endif // KEYSEQUENCEEDITOR_H
