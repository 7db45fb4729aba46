/*
 * Records a key sequence while the item has focus and offers it as newSequence once accepted. Key
 * presses go into mKeysPressed and are shown through mCurrentSequence; Return, or a press that
 * leaves one place free, calls accept(), which copies the recording to mNewSequence if validate()
 * agrees and then gives up focus. Losing focus discards the recording, so Escape needs only to
 * drop focus. The setters emit nothing for an unchanged value.
 */
#include "qml/keysequenceeditor.h"

#include <QKeyEvent>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcKeySequenceEditor, "app.keySequenceEditor")

namespace {

// The form for storing, comparing and looking up sequences, alike on each platform; text shown to
// the user is NativeText instead.
QString portable(const QKeySequence &sequence)
{
    return sequence.toString(QKeySequence::PortableText);
}

QKeySequence fromPortable(const QString &text)
{
    return QKeySequence::fromString(text, QKeySequence::PortableText);
}

bool isModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt
            || key == Qt::Key_Meta;
}

} // namespace

KeySequenceEditor::KeySequenceEditor(QQuickItem *parent)
    : QQuickItem(parent)
{}

QString KeySequenceEditor::originalSequence() const
{
    return portable(mOriginalSequence);
}

void KeySequenceEditor::setOriginalSequence(const QString &originalSequence)
{
    if (originalSequence == portable(mOriginalSequence))
        return;

    mOriginalSequence = fromPortable(originalSequence);
    // These setters emit nothing when their sequence is already empty, so the signals below are
    // sent here in any case.
    setCurrentSequence(QString());
    setNewSequence(QString());
    emit originalSequenceChanged();
    emit hasChangedChanged();
    emit displaySequenceChanged();
}

QString KeySequenceEditor::newSequence() const
{
    return portable(mNewSequence);
}

QString KeySequenceEditor::displaySequence() const
{
    // While recording, the keys typed so far are shown, which is nothing at first; otherwise a new
    // sequence goes before the original. The result thus changes with focus alone, and both focus
    // handlers announce it.
    const QKeySequence &shown = hasActiveFocus() ? mCurrentSequence
            : mNewSequence.isEmpty()             ? mOriginalSequence
                                                 : mNewSequence;
    return shown.toString(QKeySequence::NativeText);
}

bool KeySequenceEditor::hasChanged() const
{
    return !mNewSequence.isEmpty() && mNewSequence != mOriginalSequence;
}

QVariantMap KeySequenceEditor::sequencesInUse() const
{
    return mSequencesInUse;
}

void KeySequenceEditor::setSequencesInUse(const QVariantMap &sequencesInUse)
{
    if (sequencesInUse == mSequencesInUse)
        return;

    mSequencesInUse = sequencesInUse;
    emit sequencesInUseChanged();
}

QString KeySequenceEditor::refusal() const
{
    return mRefusal;
}

void KeySequenceEditor::reset()
{
    setCurrentSequence(portable(mOriginalSequence));
    setNewSequence(portable(mOriginalSequence));
    setRefusal(QString());
    resetKeysPressed();
}

void KeySequenceEditor::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        // focusOutEvent() clears the recording; mNewSequence keeps what was accepted before.
        setFocus(false);
        return;
    }
    if (key == Qt::Key_Return) {
        accept();
        return;
    }
    // A held key would otherwise fill the remaining places by itself.
    if (event->isAutoRepeat())
        return;

    // The keypad flag is masked out, so a digit records alike from the keypad and the main row.
    const Qt::KeyboardModifiers modifiers = event->modifiers()
            & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    if (isModifierKey(key)) {
        qCDebug(lcKeySequenceEditor)
                << "Only modifiers were pressed (" << modifiers << "); ignoring";
        return;
    }

    mKeysPressed[mKeyIndex++] = QKeyCombination(modifiers, Qt::Key(key)).toCombined();
    qCDebug(lcKeySequenceEditor) << "Adding key" << key << "with modifiers (" << modifiers
                                 << ") to pressed keys";
    // Places not yet used are 0, which QKeySequence takes as no key: Ctrl+K then Ctrl+D gives two
    // keys and two zeros.
    setCurrentSequence(portable(
            QKeySequence(mKeysPressed[0], mKeysPressed[1], mKeysPressed[2], mKeysPressed[3])));
    // With four places the third key raises mKeyIndex to 3 and is accepted at once, so the index
    // never runs past the array.
    if (mKeyIndex == int(mKeysPressed.size()) - 1)
        accept();
}

void KeySequenceEditor::keyReleaseEvent(QKeyEvent *event)
{
    event->accept();
}

void KeySequenceEditor::focusInEvent(QFocusEvent *event)
{
    event->accept();
    setRefusal(QString());
    emit displaySequenceChanged();
}

void KeySequenceEditor::focusOutEvent(QFocusEvent *event)
{
    event->accept();
    resetKeysPressed();
    if (!mCurrentSequence.isEmpty())
        setCurrentSequence(QString());
    else
        emit displaySequenceChanged();
}

void KeySequenceEditor::setCurrentSequence(const QString &currentSequence)
{
    if (currentSequence == portable(mCurrentSequence))
        return;

    mCurrentSequence = fromPortable(currentSequence);
    qCDebug(lcKeySequenceEditor) << "Current sequence changed to" << mCurrentSequence;
    emit hasChangedChanged();
    emit displaySequenceChanged();
}

void KeySequenceEditor::setNewSequence(const QString &newSequence)
{
    if (newSequence == portable(mNewSequence))
        return;

    mNewSequence = fromPortable(newSequence);
    qCDebug(lcKeySequenceEditor) << "Set new sequence to" << mNewSequence;
    emit newSequenceChanged();
    emit hasChangedChanged();
    emit displaySequenceChanged();
}

void KeySequenceEditor::setRefusal(const QString &refusal)
{
    if (refusal == mRefusal)
        return;

    mRefusal = refusal;
    emit refusalChanged();
}

void KeySequenceEditor::resetKeysPressed()
{
    qCDebug(lcKeySequenceEditor) << "Clearing pressed keys";
    mKeysPressed.fill(0);
    mKeyIndex = 0;
}

void KeySequenceEditor::accept()
{
    qCDebug(lcKeySequenceEditor) << "Attempting to accept input...";
    // Typing the original back after accepting another sequence must still go on to validate(), so
    // that mNewSequence returns to the original and hasChanged() turns false.
    if (mCurrentSequence == mOriginalSequence
            && (mNewSequence.isEmpty() || mNewSequence == mOriginalSequence)) {
        qCDebug(lcKeySequenceEditor) << "Nothing has changed in the input";
    } else if (validate(mCurrentSequence)) {
        qCDebug(lcKeySequenceEditor) << "Input valid";
        // Must precede setFocus(false), whose focusOutEvent() empties mCurrentSequence.
        setNewSequence(portable(mCurrentSequence));
    }
    resetKeysPressed();
    setFocus(false);
}

// Two shortcuts on one sequence would fight over it, so a sequence in use is refused; going back
// to the stored one is always allowed, as a few shortcuts share their defaults on purpose.
bool KeySequenceEditor::validate(const QKeySequence &sequence)
{
    qCDebug(lcKeySequenceEditor) << "Validating key sequence" << sequence << "...";
    // The map's keys must be portable text to be found; its values are the names shown in the
    // refusal.
    const auto user = mSequencesInUse.constFind(portable(sequence));
    // An empty sequence passes too: Return with nothing typed clears an earlier new sequence.
    if (sequence.isEmpty() || sequence == mOriginalSequence || user == mSequencesInUse.cend())
        return true;

    setRefusal(tr("%1 is already used by \"%2\".")
                       .arg(sequence.toString(QKeySequence::NativeText), user->toString()));
    qCDebug(lcKeySequenceEditor) << mRefusal;
    return false;
}
