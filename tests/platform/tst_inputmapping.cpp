/*
 * Feeds fixed SDL values to the plugin's static translation functions and compares the Qt values
 * they return. A table-driven test has a slot ending in _data that fills in rows of inputs and
 * expected results, and QtTest runs the slot of the same name once per row. The slots share no
 * state, so a single row can be run on its own. Rules that span several functions, such as which
 * modifiers a key event carries, are checked in more than one table.
 */
#include "qzerezuzacursor.h"
#include "qzerezuzafontdatabase.h"
#include "qzerezuzainputmapping.h"
#include "qzerezuzasurface.h"
#include "qzerezuzatheme.h"
#include "testregistry.h"

#include <QInputDevice>
#include <QKeyEvent>
#include <QTest>

#include <SDL3/SDL.h>

using namespace QZerezUzaX11;

// The platform plugin's pure translation tables: keys, modifiers, buttons, wheel, cursor shapes,
// colour schemes and paths. No SDL call is made.
class tst_InputMapping : public QObject
{
    Q_OBJECT

private slots:
    void keys_data();
    void keys();
    void modifierKeysReadAsTheStateAfterThem_data();
    void modifierKeysReadAsTheStateAfterThem();
    void possibleKeyCombinations_data();
    void possibleKeyCombinations();
    void keysWithoutToolkitMeaning_data();
    void keysWithoutToolkitMeaning();
    void qtKeyForText_data();
    void qtKeyForText();
    void modifiers_data();
    void modifiers();
    void buttons();
    void wheelAngleDelta_data();
    void wheelAngleDelta();
    void roundedPoint_data();
    void roundedPoint();
    void cursorShapes_data();
    void cursorShapes();
    void bitmapCursorImage();
    void colorSchemes();
    void cosmoPath_data();
    void cosmoPath();
};

void tst_InputMapping::keys_data()
{
    // The first four columns are what SDL delivers, the last three what the Qt event must hold.
    // The casts in the rows are needed because QtTest checks at run time that a value has exactly
    // its column's type.
    QTest::addColumn<quint32>("keycode");
    QTest::addColumn<int>("scancode");
    QTest::addColumn<quint16>("sdlModifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("expectedText");

    const QString esc(QChar(0x1B)), tab(QChar(0x09)), cr(QChar(0x0D)), del(QChar(0x7F)),
            bs(QChar(0x08));
    // The text decides over the keycode: the key is 1, but the text "!" makes it Key_Exclam. Shift
    // stays in the modifiers although it was used up to produce the character.
    QTest::newRow("Shift+1") << quint32(SDLK_1) << int(SDL_SCANCODE_1) << quint16(SDL_KMOD_LSHIFT)
                             << QStringLiteral("!") << int(Qt::Key_Exclam)
                                                    << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                                    << QStringLiteral("!");
    // With no text the keycode names the key. SDL's code for A is the lower-case letter 0x61, Qt's
    // is 0x41, so it has to be raised to upper case.
    QTest::newRow("Ctrl+A without text")
            << quint32(SDLK_A) << int(SDL_SCANCODE_A) << quint16(SDL_KMOD_RCTRL) << QString()
            << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ControlModifier) << QString();
    QTest::newRow("a") << quint32(SDLK_A) << int(SDL_SCANCODE_A) << quint16(SDL_KMOD_NONE)
                       << QStringLiteral("a") << int(Qt::Key_A) << Qt::KeyboardModifiers()
                                              << QStringLiteral("a");
    QTest::newRow("space") << quint32(SDLK_SPACE) << int(SDL_SCANCODE_SPACE)
                           << quint16(SDL_KMOD_NONE)
                           << QStringLiteral(" ") << int(Qt::Key_Space) << Qt::KeyboardModifiers()
                                                  << QStringLiteral(" ");
    QTest::newRow("keypad 7 with Num Lock")
            << quint32(SDLK_KP_7) << int(SDL_SCANCODE_KP_7) << quint16(SDL_KMOD_NUM)
            << QStringLiteral("7") << int(Qt::Key_7) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                   << QStringLiteral("7");
    // The key is still 7, not Home, when Num Lock is off. Only the text is missing, so nothing
    // would be typed.
    QTest::newRow("keypad 7 without Num Lock")
            << quint32(SDLK_KP_7) << int(SDL_SCANCODE_KP_7) << quint16(SDL_KMOD_NONE) << QString()
            << int(Qt::Key_7) << Qt::KeyboardModifiers(Qt::KeypadModifier) << QString();
    // The keypad's Enter is Key_Enter, apart from Key_Return on the main block, yet both carry a
    // carriage return as their text.
    QTest::newRow("keypad Enter") << quint32(SDLK_KP_ENTER) << int(SDL_SCANCODE_KP_ENTER)
                                  << quint16(SDL_KMOD_NONE) << QString() << int(Qt::Key_Enter)
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier) << cr;
    QTest::newRow("keypad slash") << quint32(SDLK_KP_DIVIDE) << int(SDL_SCANCODE_KP_DIVIDE)
                                  << quint16(SDL_KMOD_NONE)
                                  << QStringLiteral("/")
                                             << int(Qt::Key_Slash)
                                             << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                             << QStringLiteral("/");
    // Shift turns Tab into Key_Backtab, while the Shift modifier and the tab character both
    // remain.
    QTest::newRow("Shift+Tab") << quint32(SDLK_TAB) << int(SDL_SCANCODE_TAB)
                               << quint16(SDL_KMOD_LSHIFT) << QString() << int(Qt::Key_Backtab)
                               << Qt::KeyboardModifiers(Qt::ShiftModifier) << tab;
    QTest::newRow("Tab") << quint32(SDLK_TAB) << int(SDL_SCANCODE_TAB) << quint16(SDL_KMOD_NONE)
                         << QString() << int(Qt::Key_Tab) << Qt::KeyboardModifiers() << tab;
    QTest::newRow("Escape") << quint32(SDLK_ESCAPE) << int(SDL_SCANCODE_ESCAPE)
                            << quint16(SDL_KMOD_NONE) << QString() << int(Qt::Key_Escape)
                            << Qt::KeyboardModifiers() << esc;
    // SDL supplies no text for this key, so the translation adds the control character itself:
    // 0x08 here, 0x7F for Delete and 0x1B for Escape.
    QTest::newRow("Backspace") << quint32(SDLK_BACKSPACE) << int(SDL_SCANCODE_BACKSPACE)
                               << quint16(SDL_KMOD_NONE) << QString() << int(Qt::Key_Backspace)
                               << Qt::KeyboardModifiers() << bs;
    QTest::newRow("Return") << quint32(SDLK_RETURN) << int(SDL_SCANCODE_RETURN)
                            << quint16(SDL_KMOD_NONE) << QString() << int(Qt::Key_Return)
                            << Qt::KeyboardModifiers() << cr;
    QTest::newRow("Delete") << quint32(SDLK_DELETE) << int(SDL_SCANCODE_DELETE)
                            << quint16(SDL_KMOD_NONE) << QString() << int(Qt::Key_Delete)
                            << Qt::KeyboardModifiers() << del;
    // Unlike Delete, Insert stands for no character, so its text must stay empty.
    QTest::newRow("Insert has no text")
            << quint32(SDLK_INSERT) << int(SDL_SCANCODE_INSERT) << quint16(SDL_KMOD_NONE)
            << QString() << int(Qt::Key_Insert) << Qt::KeyboardModifiers() << QString();
    // F1 to F12 and F13 to F24 are two separate runs in SDL's scancodes, so both ends of both runs
    // are tested.
    QTest::newRow("F1") << quint32(SDLK_F1) << int(SDL_SCANCODE_F1) << quint16(SDL_KMOD_NONE)
                        << QString() << int(Qt::Key_F1) << Qt::KeyboardModifiers() << QString();
    QTest::newRow("F12") << quint32(SDLK_F12) << int(SDL_SCANCODE_F12) << quint16(SDL_KMOD_NONE)
                         << QString() << int(Qt::Key_F12) << Qt::KeyboardModifiers() << QString();
    QTest::newRow("F13") << quint32(SDLK_F13) << int(SDL_SCANCODE_F13) << quint16(SDL_KMOD_NONE)
                         << QString() << int(Qt::Key_F13) << Qt::KeyboardModifiers() << QString();
    QTest::newRow("F24") << quint32(SDLK_F24) << int(SDL_SCANCODE_F24) << quint16(SDL_KMOD_NONE)
                         << QString() << int(Qt::Key_F24) << Qt::KeyboardModifiers() << QString();
    QTest::newRow("menu") << quint32(SDLK_APPLICATION) << int(SDL_SCANCODE_APPLICATION)
                          << quint16(SDL_KMOD_NONE) << QString() << int(Qt::Key_Menu)
                          << Qt::KeyboardModifiers() << QString();
    // This browser key has a translation, while the browser's stop key, in
    // keysWithoutToolkitMeaning, has none.
    QTest::newRow("browser refresh")
            << quint32(SDLK_AC_REFRESH) << int(SDL_SCANCODE_AC_REFRESH) << quint16(SDL_KMOD_NONE)
            << QString() << int(Qt::Key_Refresh) << Qt::KeyboardModifiers() << QString();
    // Two characters cannot name one key, so the key is Key_unknown. The text has to survive all
    // the same, or the composed input would be lost.
    QTest::newRow("dead-key composition")
            << quint32(SDLK_E) << int(SDL_SCANCODE_E) << quint16(SDL_KMOD_NONE)
            << QStringLiteral("`e")
                       << int(Qt::Key_unknown) << Qt::KeyboardModifiers() << QStringLiteral("`e");
    // A printable keycode serves as the Qt key directly, even above 0xFFFF. The scancode is
    // unknown here and must not prevent that.
    QTest::newRow("character outside the basic plane")
            << quint32(0x1F600) << int(SDL_SCANCODE_UNKNOWN) << quint16(SDL_KMOD_NONE) << QString()
            << int(0x1F600) << Qt::KeyboardModifiers() << QString();
    // Caps Lock must not turn into Shift. The right GUI key counts as Meta, like the left one.
    QTest::newRow("Ctrl+Meta with Caps Lock ignored")
            << quint32(SDLK_Z) << int(SDL_SCANCODE_Z)
            << quint16(SDL_KMOD_LCTRL | SDL_KMOD_RGUI | SDL_KMOD_CAPS) << QString()
            << int(Qt::Key_Z) << (Qt::ControlModifier | Qt::MetaModifier) << QString();
}

void tst_InputMapping::keys()
{
    QFETCH(quint32, keycode);
    QFETCH(int, scancode);
    QFETCH(quint16, sdlModifiers);
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, expectedText);

    const auto result = QZerezUzaInputMapping::translateKey(keycode, scancode, sdlModifiers, text);
    // QVERIFY leaves the test when there is no result, so the accesses below never touch an empty
    // one.
    QVERIFY(result);
    QCOMPARE(Qt::Key(result->key), Qt::Key(key));
    QCOMPARE(result->modifiers, modifiers);
    QCOMPARE(result->text, expectedText);
}

// SDL reports the modifiers after a key; the canvas reads a lone Shift or Alt through the toolkit's
// key event, which must then tell Shift or Alt as held on the press and as let go on the release.
void tst_InputMapping::modifierKeysReadAsTheStateAfterThem_data()
{
    // Goes only into the type of the QKeyEvent. translateKey() is not told whether the key went
    // down or up.
    QTest::addColumn<bool>("press");
    QTest::addColumn<quint32>("keycode");
    QTest::addColumn<int>("scancode");
    QTest::addColumn<quint16>("sdlModifiers");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    QTest::newRow("Shift pressed") << true << quint32(SDLK_LSHIFT) << int(SDL_SCANCODE_LSHIFT)
                                   << quint16(SDL_KMOD_LSHIFT) << int(Qt::Key_Shift)
                                   << Qt::KeyboardModifiers(Qt::ShiftModifier);
    // After the release SDL no longer lists Shift, so the input has no modifier, unlike the press
    // above.
    QTest::newRow("Shift released") << false << quint32(SDLK_LSHIFT) << int(SDL_SCANCODE_LSHIFT)
                                    << quint16(SDL_KMOD_NONE) << int(Qt::Key_Shift)
                                    << Qt::KeyboardModifiers();
    QTest::newRow("Alt pressed") << true << quint32(SDLK_LALT) << int(SDL_SCANCODE_LALT)
                                 << quint16(SDL_KMOD_LALT) << int(Qt::Key_Alt)
                                 << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("Alt released") << false << quint32(SDLK_LALT) << int(SDL_SCANCODE_LALT)
                                  << quint16(SDL_KMOD_NONE) << int(Qt::Key_Alt)
                                  << Qt::KeyboardModifiers();
    // Only the key's own modifier may be adjusted; Control, held at the same time, has to come
    // through untouched.
    QTest::newRow("right Alt pressed with Control held")
            << true << quint32(SDLK_RALT) << int(SDL_SCANCODE_RALT)
            << quint16(SDL_KMOD_RALT | SDL_KMOD_LCTRL) << int(Qt::Key_Alt)
            << (Qt::AltModifier | Qt::ControlModifier);
    // SDL reports just Shift. The translation has to add Control, the released key, for the event
    // to take it away again and read as Shift alone.
    QTest::newRow("Control released with Shift held")
            << false << quint32(SDLK_RCTRL) << int(SDL_SCANCODE_RCTRL) << quint16(SDL_KMOD_RSHIFT)
            << int(Qt::Key_Control) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Meta pressed") << true << quint32(SDLK_LGUI) << int(SDL_SCANCODE_LGUI)
                                  << quint16(SDL_KMOD_LGUI) << int(Qt::Key_Meta)
                                  << Qt::KeyboardModifiers(Qt::MetaModifier);
    QTest::newRow("AltGr pressed") << true << quint32(SDLK_MODE) << int(SDL_SCANCODE_MODE)
                                   << quint16(SDL_KMOD_MODE) << int(Qt::Key_AltGr)
                                   << Qt::KeyboardModifiers(Qt::GroupSwitchModifier);
    // A letter is no modifier key, so the event reads back exactly what the translation stored.
    QTest::newRow("a letter keeps its modifiers")
            << true << quint32(SDLK_A) << int(SDL_SCANCODE_A) << quint16(SDL_KMOD_LALT)
            << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::AltModifier);
}

void tst_InputMapping::modifierKeysReadAsTheStateAfterThem()
{
    QFETCH(bool, press);
    QFETCH(quint32, keycode);
    QFETCH(int, scancode);
    QFETCH(quint16, sdlModifiers);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    const auto result = QZerezUzaInputMapping::translateKey(keycode, scancode, sdlModifiers, {});
    QVERIFY(result);
    QCOMPARE(Qt::Key(result->key), Qt::Key(key));
    // A keyboard of the test's own: without an application the toolkit's default one would leak.
    const QInputDevice keyboard;
    // The native codes are left at 0, since QKeyEvent works out its modifiers from the key and the
    // stored modifiers alone.
    const QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, result->key,
            result->modifiers, 0, 0, 0, QString(), false, 1, &keyboard);
    // For Shift, Control, Alt, Meta and AltGr, QKeyEvent::modifiers() flips the key's own modifier
    // in the stored state. The translation therefore has to store it flipped. Shift pressed: SDL
    // says Shift, none is stored, the event reads Shift. Shift released: SDL says none, Shift is
    // stored, the event reads none.
    QCOMPARE(event.modifiers(), modifiers);
}

void tst_InputMapping::possibleKeyCombinations_data()
{
    // The combination as the key event brought it. The two keycodes are what the same physical key
    // gives without and with Shift.
    QTest::addColumn<QKeyCombination>("delivered");
    QTest::addColumn<quint32>("baseKeycode");
    QTest::addColumn<quint32>("shiftedKeycode");
    QTest::addColumn<QList<QKeyCombination>>("combinations");

    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // Three readings of one key press: the unshifted "=" with Shift held, "+" with Shift used up
    // in typing it, and last the combination as delivered. The second is what lets a shortcut
    // written as Ctrl++ match.
    QTest::newRow("Ctrl+Shift+= on a US layout is Ctrl++")
            << QKeyCombination(ctrlShift, Qt::Key_Plus) << quint32('=') << quint32('+')
            << QList<QKeyCombination>{QKeyCombination(ctrlShift, Qt::Key_Equal),
                       QKeyCombination(Qt::ControlModifier, Qt::Key_Plus),
                       QKeyCombination(ctrlShift, Qt::Key_Plus)};
    QTest::newRow("Shift+1 is also !")
            << QKeyCombination(Qt::ShiftModifier, Qt::Key_Exclam) << quint32('1') << quint32('!')
            << QList<QKeyCombination>{QKeyCombination(Qt::ShiftModifier, Qt::Key_1),
                       QKeyCombination(Qt::Key_Exclam),
                       QKeyCombination(Qt::ShiftModifier, Qt::Key_Exclam)};
    // "z" and "Z" are the same Qt key, so Shift is not used up and Ctrl+Z must not appear in the
    // list. Otherwise this press would also match a shortcut on Ctrl+Z.
    QTest::newRow("Ctrl+Shift+Z stays itself")
            << QKeyCombination(ctrlShift, Qt::Key_Z) << quint32('z') << quint32('Z')
            << QList<QKeyCombination>{QKeyCombination(ctrlShift, Qt::Key_Z)};
    // The keypad modifier is dropped from the result, because a shortcut on Ctrl++ does not carry
    // it and would not match.
    QTest::newRow("Ctrl and the keypad's plus is Ctrl++")
            << QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus)
            << quint32(SDLK_KP_PLUS) << quint32(SDLK_KP_PLUS)
            << QList<QKeyCombination>{QKeyCombination(Qt::ControlModifier, Qt::Key_Plus)};
    // SDL reports the Latin letter in key events for a Cyrillic layout; the layout's own letter
    // comes first, as in the toolkit's X11 integration.
    QTest::newRow("Ctrl and the C key on a Russian layout is also Ctrl+C")
            << QKeyCombination(Qt::ControlModifier, Qt::Key_C) << quint32(0x441) << quint32(0x421)
            << QList<QKeyCombination>{QKeyCombination(Qt::ControlModifier, Qt::Key(0x421)),
                       QKeyCombination(Qt::ControlModifier, Qt::Key_C)};
    // 0x20AC is the euro sign. The layout's "e" and "E" are not offered as further readings when
    // AltGr is held.
    QTest::newRow("AltGr+E is the euro sign alone")
            << QKeyCombination(Qt::GroupSwitchModifier, Qt::Key(0x20AC)) << quint32('e')
            << quint32('E')
            << QList<QKeyCombination>{
                       QKeyCombination(Qt::GroupSwitchModifier, Qt::Key(0x20AC))};
    // An unknown keycode adds no reading, which leaves the delivered combination as the only one.
    QTest::newRow("a key the layout does not know")
            << QKeyCombination(Qt::ControlModifier, Qt::Key_F5) << quint32(SDLK_UNKNOWN)
            << quint32(SDLK_UNKNOWN)
            << QList<QKeyCombination>{QKeyCombination(Qt::ControlModifier, Qt::Key_F5)};
}

void tst_InputMapping::possibleKeyCombinations()
{
    QFETCH(QKeyCombination, delivered);
    QFETCH(quint32, baseKeycode);
    QFETCH(quint32, shiftedKeycode);
    QFETCH(QList<QKeyCombination>, combinations);

    // Lists are compared in order, so the sequence of the readings is part of the expected result.
    QCOMPARE(QZerezUzaInputMapping::possibleKeyCombinations(
                     delivered, baseKeycode, shiftedKeycode),
            combinations);
}

void tst_InputMapping::keysWithoutToolkitMeaning_data()
{
    QTest::addColumn<quint32>("keycode");
    QTest::addColumn<int>("scancode");
    QTest::addColumn<QString>("text");

    // For these rows translateKey() must return nothing at all, which differs from returning
    // Key_unknown.
    QTest::newRow("keypad equals")
            << quint32(SDLK_KP_EQUALS) << int(SDL_SCANCODE_KP_EQUALS) << QString();
    QTest::newRow("media play") << quint32(SDLK_MEDIA_PLAY) << int(SDL_SCANCODE_MEDIA_PLAY)
                                << QString();
    QTest::newRow("browser stop") << quint32(SDLK_AC_STOP) << int(SDL_SCANCODE_AC_STOP)
                                  << QString();
    // In the keys table the same key is accepted with the text "7" and with none. A control
    // character as text is what rules it out here.
    QTest::newRow("keypad 7 with control text")
            << quint32(SDLK_KP_7) << int(SDL_SCANCODE_KP_7) << QString(QChar(0x01));
    // The scancode is unknown, as for the character 0x1F600 in the keys table, but 0x01 is not a
    // printable character and so cannot serve as a key.
    QTest::newRow("control character keycode")
            << quint32(0x01) << int(SDL_SCANCODE_UNKNOWN) << QString();
}

void tst_InputMapping::keysWithoutToolkitMeaning()
{
    QFETCH(quint32, keycode);
    QFETCH(int, scancode);
    QFETCH(QString, text);

    QVERIFY(!QZerezUzaInputMapping::translateKey(keycode, scancode, SDL_KMOD_NONE, text));
}

void tst_InputMapping::qtKeyForText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");

    // Two results mean that no key was found: 0 for text that is empty or starts with a control
    // character, Key_unknown for more than one character.
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("letter") << QStringLiteral("a") << int(Qt::Key_A);
    QTest::newRow("exclamation mark") << QStringLiteral("!") << int(Qt::Key_Exclam);
    // Qt names letters by their upper-case form, so 0xE4 has to become 0xC4. This holds beyond
    // ASCII too.
    QTest::newRow("umlaut") << QStringLiteral("\u00e4") << int(0xC4);
    QTest::newRow("control character") << QString(QChar(0x1F)) << 0;
    QTest::newRow("delete character") << QString(QChar(0x7F)) << 0;
    // The first character is examined before the length: this gives 0, although two printable
    // characters give Key_unknown.
    QTest::newRow("control character first") << QString(QChar(0x0D)) + QStringLiteral("x") << 0;
    QTest::newRow("two characters") << QStringLiteral("ab") << int(Qt::Key_unknown);
    // Two UTF-16 units form one character here. Counting units instead of code points would
    // wrongly give Key_unknown.
    QTest::newRow("one surrogate pair") << QString::fromUcs4(U"\U0001F600") << 0x1F600;
    QTest::newRow("surrogate pair and more")
            << QString::fromUcs4(U"\U0001F600x") << int(Qt::Key_unknown);
}

void tst_InputMapping::qtKeyForText()
{
    QFETCH(QString, text);
    QFETCH(int, key);

    QCOMPARE(QZerezUzaInputMapping::qtKeyForText(text), key);
}

void tst_InputMapping::modifiers_data()
{
    QTest::addColumn<quint16>("sdlModifiers");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    // The inputs are mostly written as SDL's raw bits, so the table pins the numeric values that
    // arrive and not just the names.
    QTest::newRow("none") << quint16(0) << Qt::KeyboardModifiers();
    QTest::newRow("right shift") << quint16(0x0002) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("left control") << quint16(0x0040) << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("right alt") << quint16(0x0200) << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("left gui") << quint16(0x0400) << Qt::KeyboardModifiers(Qt::MetaModifier);
    QTest::newRow("mode") << quint16(0x4000) << Qt::KeyboardModifiers(Qt::GroupSwitchModifier);
    // Num Lock is often on permanently. If a lock were passed on as a modifier, shortcuts would
    // stop matching.
    QTest::newRow("locks are not mapped")
            << quint16(SDL_KMOD_NUM | SDL_KMOD_CAPS | SDL_KMOD_SCROLL | SDL_KMOD_LEVEL5)
            << Qt::KeyboardModifiers();
    // Takes the opposite side of each paired key from the single rows above: left Shift, right
    // Control, left Alt and right GUI. Together the rows cover both sides.
    QTest::newRow("all") << quint16(0x0001 | 0x0080 | 0x0100 | 0x0800 | 0x4000)
                         << (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier
                                    | Qt::MetaModifier | Qt::GroupSwitchModifier);
}

void tst_InputMapping::modifiers()
{
    QFETCH(quint16, sdlModifiers);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    QCOMPARE(QZerezUzaInputMapping::modifiers(sdlModifiers), modifiers);
}

void tst_InputMapping::buttons()
{
    QCOMPARE(QZerezUzaInputMapping::button(1), Qt::LeftButton);
    QCOMPARE(QZerezUzaInputMapping::button(2), Qt::MiddleButton);
    QCOMPARE(QZerezUzaInputMapping::button(3), Qt::RightButton);
    QCOMPARE(QZerezUzaInputMapping::button(4), Qt::BackButton);
    QCOMPARE(QZerezUzaInputMapping::button(5), Qt::ForwardButton);
    // 0 and 6 lie just outside the mapped range 1 to 5, and both must give NoButton instead of
    // some neighbouring value.
    QCOMPARE(QZerezUzaInputMapping::button(0), Qt::NoButton);
    QCOMPARE(QZerezUzaInputMapping::button(6), Qt::NoButton);

    QCOMPARE(QZerezUzaInputMapping::buttons(0), Qt::MouseButtons());
    // In SDL's mask button n has bit n - 1, so 0x01 and 0x04 are buttons 1 and 3, left and right.
    QCOMPARE(QZerezUzaInputMapping::buttons(0x01 | 0x04), Qt::LeftButton | Qt::RightButton);
    QCOMPARE(QZerezUzaInputMapping::buttons(0x02 | 0x08 | 0x10),
            Qt::MiddleButton | Qt::BackButton | Qt::ForwardButton);
    // 0x20 is the bit of button 6, which has no mapping and is dropped from the set.
    QCOMPARE(QZerezUzaInputMapping::buttons(0x20), Qt::MouseButtons());
}

void tst_InputMapping::wheelAngleDelta_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<bool>("flipped");
    QTest::addColumn<QPoint>("delta");

    // One wheel step is 120 units, so 1.0 gives 120 and 0.5 gives 60. The horizontal sign is
    // reversed because SDL counts to the right as positive and Qt to the left.
    QTest::newRow("normal") << 0.5f << 1.0f << false << QPoint(-60, 120);
    // A flipped direction negates both axes, which for x cancels the reversal above: 60 and -120.
    QTest::newRow("flipped") << 0.5f << 1.0f << true << QPoint(60, -120);
    // 120 / 240 is half a unit on each axis. After the reversal of x both values are -0.5 and must
    // become -1; rounding to 0 would lose the movement.
    QTest::newRow("half steps round away from zero")
            << 1.0f / 240 << -1.0f / 240 << false << QPoint(-1, -1);
    // A tenth of a step must arrive as 12 units and not be held back until a whole step is
    // reached.
    QTest::newRow("fine scrolling") << 0.0f << 0.1f << false << QPoint(0, 12);
}

void tst_InputMapping::wheelAngleDelta()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(bool, flipped);
    QFETCH(QPoint, delta);

    QCOMPARE(QZerezUzaInputMapping::wheelAngleDelta(x, y, flipped), delta);
}

void tst_InputMapping::roundedPoint_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QPoint>("rounded");

    // 10.5 becomes 11 and -2.5 becomes -3. Cutting off the fraction would give 10 and -2.
    QTest::newRow("halves away from zero") << QPointF(10.5, -2.5) << QPoint(11, -3);
    QTest::newRow("below half") << QPointF(0.49, -0.49) << QPoint(0, 0);
    // The values lie far outside the range of int. Converting such a double to int is undefined in
    // C++, so it has to be limited first.
    QTest::newRow("clamped") << QPointF(1e12, -1e12) << QPoint(INT_MAX, INT_MIN);
}

void tst_InputMapping::roundedPoint()
{
    QFETCH(QPointF, point);
    QFETCH(QPoint, rounded);

    QCOMPARE(QZerezUzaSurface::roundedPoint(point), rounded);
}

void tst_InputMapping::cursorShapes_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("sdlCursor");

    QTest::newRow("arrow") << int(Qt::ArrowCursor) << int(SDL_SYSTEM_CURSOR_DEFAULT);
    // Shapes with no counterpart among SDL's system cursors use the default arrow, as do the
    // "what's this", drag copy and drag link shapes below.
    QTest::newRow("up arrow") << int(Qt::UpArrowCursor) << int(SDL_SYSTEM_CURSOR_DEFAULT);
    QTest::newRow("cross") << int(Qt::CrossCursor) << int(SDL_SYSTEM_CURSOR_CROSSHAIR);
    QTest::newRow("wait") << int(Qt::WaitCursor) << int(SDL_SYSTEM_CURSOR_WAIT);
    QTest::newRow("I-beam") << int(Qt::IBeamCursor) << int(SDL_SYSTEM_CURSOR_TEXT);
    QTest::newRow("size vertical") << int(Qt::SizeVerCursor) << int(SDL_SYSTEM_CURSOR_NS_RESIZE);
    QTest::newRow("size horizontal") << int(Qt::SizeHorCursor) << int(SDL_SYSTEM_CURSOR_EW_RESIZE);
    QTest::newRow("size b-diagonal")
            << int(Qt::SizeBDiagCursor) << int(SDL_SYSTEM_CURSOR_NESW_RESIZE);
    QTest::newRow("size f-diagonal")
            << int(Qt::SizeFDiagCursor) << int(SDL_SYSTEM_CURSOR_NWSE_RESIZE);
    QTest::newRow("size all") << int(Qt::SizeAllCursor) << int(SDL_SYSTEM_CURSOR_MOVE);
    // SDL has no splitter cursors, so the two split shapes share the resize arrows of the vertical
    // and horizontal size shapes.
    QTest::newRow("split vertical") << int(Qt::SplitVCursor) << int(SDL_SYSTEM_CURSOR_NS_RESIZE);
    QTest::newRow("split horizontal") << int(Qt::SplitHCursor) << int(SDL_SYSTEM_CURSOR_EW_RESIZE);
    QTest::newRow("pointing hand") << int(Qt::PointingHandCursor) << int(SDL_SYSTEM_CURSOR_POINTER);
    QTest::newRow("forbidden") << int(Qt::ForbiddenCursor) << int(SDL_SYSTEM_CURSOR_NOT_ALLOWED);
    QTest::newRow("what's this") << int(Qt::WhatsThisCursor) << int(SDL_SYSTEM_CURSOR_DEFAULT);
    QTest::newRow("busy") << int(Qt::BusyCursor) << int(SDL_SYSTEM_CURSOR_PROGRESS);
    // Open and closed hand cannot be told apart on screen: both become the move cursor.
    QTest::newRow("open hand") << int(Qt::OpenHandCursor) << int(SDL_SYSTEM_CURSOR_MOVE);
    QTest::newRow("closed hand") << int(Qt::ClosedHandCursor) << int(SDL_SYSTEM_CURSOR_MOVE);
    QTest::newRow("drag copy") << int(Qt::DragCopyCursor) << int(SDL_SYSTEM_CURSOR_DEFAULT);
    QTest::newRow("drag move") << int(Qt::DragMoveCursor) << int(SDL_SYSTEM_CURSOR_MOVE);
    QTest::newRow("drag link") << int(Qt::DragLinkCursor) << int(SDL_SYSTEM_CURSOR_DEFAULT);
    // A bitmap cursor has no system shape. Its picture is made separately, by bitmapCursorImage().
    QTest::newRow("bitmap") << int(Qt::BitmapCursor) << int(SDL_SYSTEM_CURSOR_DEFAULT);
    QTest::newRow("unused value") << 21 << int(SDL_SYSTEM_CURSOR_DEFAULT);
}

void tst_InputMapping::cursorShapes()
{
    QFETCH(int, shape);
    QFETCH(int, sdlCursor);

    QCOMPARE(QZerezUzaCursor::systemCursorFor(Qt::CursorShape(shape)), sdlCursor);
}

void tst_InputMapping::bitmapCursorImage()
{
    // Row 0: mask clear (transparent whatever the bitmap); row 1: mask set, bitmap set then clear.
    QImage bitmap(2, 2, QImage::Format_Mono);
    // Index 0 is white and index 1 black, the way Qt reads the bits of a cursor bitmap.
    bitmap.setColorCount(2);
    bitmap.setColor(0, qRgb(255, 255, 255));
    bitmap.setColor(1, qRgb(0, 0, 0));
    // Copied before any pixel is set, so the mask takes over the size and colour table. The images
    // separate at the first setPixel() and do not affect each other.
    QImage mask = bitmap;
    // The four pixels go through the possible pairs of bitmap and mask bits: (1, 0), (0, 0), (1,
    // 1) and (0, 1).
    bitmap.setPixel(0, 0, 1);
    bitmap.setPixel(1, 0, 0);
    bitmap.setPixel(0, 1, 1);
    bitmap.setPixel(1, 1, 0);
    mask.setPixel(0, 0, 0);
    mask.setPixel(1, 0, 0);
    mask.setPixel(0, 1, 1);
    mask.setPixel(1, 1, 1);

    const QImage image = QZerezUzaCursor::bitmapCursorImage(bitmap, mask);
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    // With the mask clear the whole value must be 0, colour included, for a black bitmap pixel
    // just as for the white one beside it.
    QCOMPARE(image.pixel(0, 0), 0x00000000u);
    QCOMPARE(image.pixel(1, 0), 0x00000000u);
    // With the mask set, bit 1 gives opaque black and bit 0 in the next pixel opaque white.
    QCOMPARE(image.pixel(0, 1), 0xFF000000u);
    QCOMPARE(image.pixel(1, 1), 0xFFFFFFFFu);

    QImage emptyMask(16, 16, QImage::Format_Mono);
    emptyMask.fill(0);
    // The bitmap's pixels are not set, since a clear mask has to hide them whatever they hold. The
    // size must still be kept.
    const QImage transparent = QZerezUzaCursor::bitmapCursorImage(
            QImage(16, 16, QImage::Format_Mono), emptyMask);
    QCOMPARE(transparent.size(), QSize(16, 16));
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x)
            QCOMPARE(qAlpha(transparent.pixel(x, y)), 0);
    }
}

void tst_InputMapping::colorSchemes()
{
    QCOMPARE(QZerezUzaTheme::colorSchemeFor(SDL_SYSTEM_THEME_LIGHT), Qt::ColorScheme::Light);
    QCOMPARE(QZerezUzaTheme::colorSchemeFor(SDL_SYSTEM_THEME_DARK), Qt::ColorScheme::Dark);
    QCOMPARE(QZerezUzaTheme::colorSchemeFor(SDL_SYSTEM_THEME_UNKNOWN), Qt::ColorScheme::Unknown);
    // A number outside SDL's enumeration must fall back to Unknown and not to light or dark.
    QCOMPARE(QZerezUzaTheme::colorSchemeFor(42), Qt::ColorScheme::Unknown);
}

void tst_InputMapping::cosmoPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("converted");

    // The drive letter loses its colon and becomes the first directory, and backslashes become
    // slashes.
    QTest::newRow("drive path") << QStringLiteral("C:\\Users\\user\\AppData\\Local")
            << QStringLiteral("/C/Users/user/AppData/Local");
    // No slash is added at the end when nothing follows the colon.
    QTest::newRow("drive only") << QStringLiteral("C:") << QStringLiteral("/C");
    // The letter keeps its case, and slashes that are already there stay as they are.
    QTest::newRow("lower-case drive, slashes") << QStringLiteral("d:/temp")
            << QStringLiteral("/d/temp");
    // Too short to hold a drive prefix: the path has to come back unchanged, and a look at its
    // second character must not run past the end.
    QTest::newRow("one character") << QStringLiteral("x") << QStringLiteral("x");
    // A share has no drive letter, so only the backslashes change and both leading ones are kept.
    QTest::newRow("network share") << QStringLiteral("\\\\server\\share")
            << QStringLiteral("//server/share");
    // A path already in the target form passes through unchanged.
    QTest::newRow("unix path") << QStringLiteral("/tmp/fonts") << QStringLiteral("/tmp/fonts");
}

void tst_InputMapping::cosmoPath()
{
    QFETCH(QString, path);
    QFETCH(QString, converted);

    QCOMPARE(qzerezuzaCosmoPath(path), converted);
}

VEXLO_TEST_APPLESS_MAIN(tst_InputMapping)

#include "tst_inputmapping.moc"
