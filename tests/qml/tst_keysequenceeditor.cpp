/*
 * Drives a KeySequenceEditor in an active window with made-up key events and checks what it
 * records, shows and refuses. init() and cleanup() give each test function, and each row of a data
 * table, a fresh window and editor. record() gives the editor the focus, which starts a recording,
 * and passes its presses one by one to send(); the test then reads the outcome from the editor.
 * The stored sequence has to be set before a recording, because setting it drops what was
 * recorded.
 */
#include "qml/keysequenceeditor.h"
#include "testregistry.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// One key press, or its release, as the window receives it.
struct Press
{
    // The one field without a default: {Qt::Key_P} is a plain first press. The fields are given in
    // order, so a release has to spell out the modifiers and autoRepeat before it.
    int key;
    // The state this event reports. send() remembers nothing between presses, so the S of Ctrl+S
    // must carry ControlModifier itself, even after a press of Control.
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    bool autoRepeat = false;
    bool release = false;
};

using Presses = QList<Press>;

// Names the modifiers as a German keyboard's native text does, so that native and portable
// text differ on every platform.
class GermanModifiers : public QTranslator
{
public:
    // A translator without a loaded file counts as empty, and installTranslator() returns false
    // for an empty one. This class answers from code, so it has to say that it holds something.
    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // QKeySequence looks up modifier names in the QShortcut context when it makes native text.
        // With Ctrl alone answered, Ctrl+Shift+E is shown as Strg+Shift+E.
        if (qstrcmp(context, "QShortcut") == 0 && qstrcmp(sourceText, "Ctrl") == 0)
            return QStringLiteral("Strg");
        // A null string means no translation here, so Qt falls back to the source text. An empty
        // string that is not null would count as a translation and blank the name.
        return QString();
    }
};

} // namespace

// The macro specialises a template of Qt's, so it has to stand outside the unnamed namespace, and
// before the data table uses the type.
Q_DECLARE_METATYPE(Presses)

class tst_KeySequenceEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void recordsPresses_data();
    void recordsPresses();
    void aFourthKeyAfterThreeCombinationsStartsNothing();
    void storesPortableAndShowsNativeText();
    void newStoredSequenceOrResetDropsTheRecording();

private:
    void send(const Press &press);
    void record(const Presses &presses);

    std::unique_ptr<QQuickWindow> mWindow;
    // Not owned here: the editor is a child of the window's content item and is deleted with the
    // window.
    KeySequenceEditor *mEditor = nullptr;
};

void tst_KeySequenceEditor::init()
{
    mWindow = std::make_unique<QQuickWindow>();
    mWindow->resize(300, 100);
    mEditor = new KeySequenceEditor(mWindow->contentItem());
    mEditor->setSize(QSizeF(200, 40));
    mWindow->show();
    // An item has active focus only while its window is active. Without the wait below, the focus
    // check in record() would depend on how fast the platform activates the window.
    mWindow->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(mWindow.get()));
}

void tst_KeySequenceEditor::cleanup()
{
    mWindow.reset();
    mEditor = nullptr;
}

void tst_KeySequenceEditor::send(const Press &press)
{
    // The text stays empty, so the editor has to work from the key and the modifiers.
    QKeyEvent event(press.release ? QEvent::KeyRelease : QEvent::KeyPress, press.key,
            press.modifiers, QString(), press.autoRepeat);
    // Delivered before sendEvent() returns, so checks after send() need no waiting. The window
    // hands the key to the item with active focus; an editor without it sees nothing.
    QCoreApplication::sendEvent(mWindow.get(), &event);
}

void tst_KeySequenceEditor::record(const Presses &presses)
{
    mEditor->forceActiveFocus();
    QVERIFY(mEditor->hasActiveFocus());
    // A recording starts empty, whatever was recorded before.
    QCOMPARE(mEditor->displaySequence(), QString());
    for (const Press &press : presses)
        send(press);
}

void tst_KeySequenceEditor::recordsPresses_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<QVariantMap>("inUse");
    QTest::addColumn<Presses>("presses");
    // Empty where the recording is not accepted as a change; recordsPresses() then expects no
    // newSequenceChanged signal and the stored sequence on show.
    QTest::addColumn<QString>("newSequence");
    QTest::addColumn<bool>("hasChanged");
    QTest::addColumn<bool>("refused");

    // Ends a recording without becoming part of it: P and then Return give P.
    const Press ret{Qt::Key_Return};
    const Press ctrl{Qt::Key_Control, Qt::ControlModifier};
    const QVariantMap none;

    QTest::newRow("single key") << "B" << none << Presses{{Qt::Key_P}, ret} << "P" << true << false;
    // Neither the press of Control nor the release of S adds a stroke: four events leave the one
    // stroke Ctrl+S.
    QTest::newRow("modifier held, then key")
            << "Ctrl+N" << none
            << Presses{ctrl, {Qt::Key_S, Qt::ControlModifier},
                       {Qt::Key_S, Qt::ControlModifier, false, true}, ret}
            << "Ctrl+S" << true << false;
    QTest::newRow("two modifiers") << "B" << none
                                   << Presses{{Qt::Key_Alt, Qt::AltModifier},
                                              {Qt::Key_Shift, Qt::AltModifier | Qt::ShiftModifier},
                                              {Qt::Key_C, Qt::AltModifier | Qt::ShiftModifier}, ret}
                                   << "Alt+Shift+C" << true << false;
    // Key_Enter is recorded as a stroke, while Key_Return ends the recording. Kept, the keypad
    // modifier would turn Enter into Num+Enter.
    QTest::newRow("keypad and group switch dropped")
            << "B" << none
            << Presses{{Qt::Key_Enter, Qt::KeypadModifier},
                       {Qt::Key_D, Qt::ControlModifier | Qt::GroupSwitchModifier}, ret}
            << "Enter, Ctrl+D" << true << false;
    QTest::newRow("two strokes") << "B" << none
                                 << Presses{{Qt::Key_K, Qt::ControlModifier},
                                            {Qt::Key_C, Qt::ControlModifier}, ret}
                                 << "Ctrl+K, Ctrl+C" << true << false;
    // There is no Return here: if the editor waited for one after the third stroke, it would still
    // have the focus and the row would fail.
    QTest::newRow("three strokes end by themselves")
            << "B" << none
            << Presses{{Qt::Key_K, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier},
                       {Qt::Key_D, Qt::ControlModifier}}
            << "Ctrl+K, Ctrl+C, Ctrl+D" << true << false;
    // Counted as strokes, the two repeats would make this P, P, P.
    QTest::newRow("held key counts once") << "B" << none
                                          << Presses{{Qt::Key_P}, {Qt::Key_P, Qt::NoModifier, true},
                                                     {Qt::Key_P, Qt::NoModifier, true}, ret}
                                          << "P" << true << false;
    QTest::newRow("modifier only")
            << "B" << none << Presses{ctrl, {Qt::Key_Control, Qt::NoModifier, false, true}, ret}
            << "" << false << false;
    QTest::newRow("escape abandons")
            << "B" << none << Presses{{Qt::Key_P}, {Qt::Key_Escape}} << "" << false << false;
    QTest::newRow("stored sequence again")
            << "Ctrl+S" << none << Presses{{Qt::Key_S, Qt::ControlModifier}, ret} << "" << false
            << false;
    // Another action holds Ctrl+S, so the recording is dropped, B stays on show and the refusal
    // has to name Save Project.
    QTest::newRow("conflict") << "B"
                              << QVariantMap{
                                         {QStringLiteral("Ctrl+S"), QStringLiteral("Save Project")}}
                                         << Presses{{Qt::Key_S, Qt::ControlModifier}, ret} << ""
                                         << false << true;
    // The map may list the edited action's own keys. A is what is stored already, so this is the
    // unchanged case and not a refusal.
    QTest::newRow("own stored sequence is no conflict")
            << "A"
            << QVariantMap{{QStringLiteral("A"), QStringLiteral("Move Swatch Selection Left")}}
                       << Presses{{Qt::Key_A}, ret} << "" << false << false;
}

void tst_KeySequenceEditor::recordsPresses()
{
    QFETCH(QString, original);
    QFETCH(QVariantMap, inUse);
    QFETCH(Presses, presses);
    QFETCH(QString, newSequence);
    QFETCH(bool, hasChanged);
    QFETCH(bool, refused);

    mEditor->setOriginalSequence(original);
    mEditor->setSequencesInUse(inUse);
    // Attached after both setters, so the count covers the recording alone.
    QSignalSpy newSpy(mEditor, &KeySequenceEditor::newSequenceChanged);
    record(presses);

    // Every way of ending a recording gives the focus away.
    QVERIFY(!mEditor->hasActiveFocus());
    QCOMPARE(mEditor->newSequence(), newSequence);
    QCOMPARE(mEditor->hasChanged(), hasChanged);
    QCOMPARE(newSpy.count(), newSequence.isEmpty() ? 0 : 1);
    QCOMPARE(mEditor->displaySequence(), hasChanged ? newSequence : original);
    QCOMPARE(mEditor->originalSequence(), original);
    QCOMPARE(!mEditor->refusal().isEmpty(), refused);
    if (refused)
        QVERIFY2(mEditor->refusal().contains(inUse.constBegin()->toString()),
                qPrintable(mEditor->refusal()));

    // The next recording starts afresh and clears the refusal; Escape keeps what was accepted.
    record({{Qt::Key_F5}, {Qt::Key_Escape}});
    // In the single key row the result stays P and does not become F5; in the conflict row the
    // refusal goes and the result stays empty.
    QVERIFY(mEditor->refusal().isEmpty());
    QCOMPARE(mEditor->newSequence(), newSequence);
}

void tst_KeySequenceEditor::aFourthKeyAfterThreeCombinationsStartsNothing()
{
    mEditor->setOriginalSequence(QStringLiteral("B"));
    // The third press ends the recording, so 4 and Return arrive while the editor has no focus.
    // They may neither extend the result nor replace it.
    record({{Qt::Key_1}, {Qt::Key_2}, {Qt::Key_3}, {Qt::Key_4}, {Qt::Key_Return}});
    QCOMPARE(mEditor->newSequence(), QStringLiteral("1, 2, 3"));
    QVERIFY(!mEditor->hasActiveFocus());

    // Return on an unfocused editor is no recording either.
    send({Qt::Key_5});
    send({Qt::Key_Return});
    QCOMPARE(mEditor->newSequence(), QStringLiteral("1, 2, 3"));

    // A later recording of nothing returns to the stored sequence.
    record({{Qt::Key_Return}});
    // Unlike Escape, which keeps an accepted result, Return with nothing recorded clears it: 1, 2,
    // 3 is gone.
    QCOMPARE(mEditor->newSequence(), QString());
    QVERIFY(!mEditor->hasChanged());
    QCOMPARE(mEditor->displaySequence(), QStringLiteral("B"));
}

// The settings keep portable text, which parses the same on every platform; only the display
// uses the platform's own names.
void tst_KeySequenceEditor::storesPortableAndShowsNativeText()
{
    // Its destructor takes it out of the application too, so a check that returns early leaves no
    // German names for the next test.
    GermanModifiers german;
    QVERIFY(QCoreApplication::installTranslator(&german));
    // Checks the translator without the editor first, so a failure further down is the editor's.
    QCOMPARE(QKeySequence(QStringLiteral("Ctrl+S")).toString(QKeySequence::NativeText),
            QStringLiteral("Strg+S"));

    mEditor->setOriginalSequence(QStringLiteral("Ctrl+S"));
    QCOMPARE(mEditor->originalSequence(), QStringLiteral("Ctrl+S"));
    QCOMPARE(mEditor->displaySequence(), QStringLiteral("Strg+S"));

    // The same sequence recorded again is no change, compared in one form throughout.
    record({{Qt::Key_S, Qt::ControlModifier}});
    // Read before Return: the running recording is shown as native text too.
    QCOMPARE(mEditor->displaySequence(), QStringLiteral("Strg+S"));
    send({Qt::Key_Return});
    QVERIFY(!mEditor->hasChanged());
    QCOMPARE(mEditor->newSequence(), QString());

    mEditor->setSequencesInUse({{QStringLiteral("Ctrl+Q"), QStringLiteral("Quit")}});
    record({{Qt::Key_Q, Qt::ControlModifier}, {Qt::Key_Return}});
    // The map holds the portable Ctrl+Q, while the refusal shows the user the native form.
    QVERIFY(mEditor->refusal().contains(QStringLiteral("Strg+Q")));

    record({{Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier}, {Qt::Key_Return}});
    QCOMPARE(mEditor->newSequence(), QStringLiteral("Ctrl+Shift+E"));
    QCOMPARE(mEditor->displaySequence(), QStringLiteral("Strg+Shift+E"));
    QVERIFY(mEditor->hasChanged());

    // Storing what was recorded makes it the unchanged state.
    mEditor->setOriginalSequence(mEditor->newSequence());
    QVERIFY(!mEditor->hasChanged());
    QCOMPARE(mEditor->displaySequence(), QStringLiteral("Strg+Shift+E"));
    QVERIFY(QCoreApplication::removeTranslator(&german));
}

void tst_KeySequenceEditor::newStoredSequenceOrResetDropsTheRecording()
{
    mEditor->setOriginalSequence(QStringLiteral("B"));
    QSignalSpy changedSpy(mEditor, &KeySequenceEditor::hasChangedChanged);
    record({{Qt::Key_P}, {Qt::Key_Return}});
    QVERIFY(mEditor->hasChanged());
    QVERIFY(changedSpy.count() > 0);

    // The recorded P is dropped, not kept as a change against the new N.
    mEditor->setOriginalSequence(QStringLiteral("N"));
    QVERIFY(!mEditor->hasChanged());
    QCOMPARE(mEditor->newSequence(), QString());
    QCOMPARE(mEditor->displaySequence(), QStringLiteral("N"));

    record({{Qt::Key_P}, {Qt::Key_Return}});
    QVERIFY(mEditor->hasChanged());
    // Goes back to N, the sequence stored last, not to the B this test began with.
    mEditor->reset();
    QVERIFY(!mEditor->hasChanged());
    QCOMPARE(mEditor->displaySequence(), QStringLiteral("N"));
}

VEXLO_TEST_MAIN(tst_KeySequenceEditor)
#include "tst_keysequenceeditor.moc"
