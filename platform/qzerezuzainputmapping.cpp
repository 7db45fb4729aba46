/*
 * Turns SDL's key, modifier, button and wheel values into Qt's without keeping any state.
 * translateKey() is the main path: keyForKeycode() knows the keys that have a Qt code of their
 * own, keyByText() resolves the rest from the produced text or the keycode, and suppliedText() and
 * modifierOfKey() then bring text and modifiers to the form Qt expects. possibleKeyCombinations()
 * sends the layout's keycodes through the same translation, so shortcuts and key events agree on
 * their codes.
 */
#include "qzerezuzainputmapping.h"

#include <SDL3/SDL_keyboard.h>
#include <SDL3/SDL_mouse.h>

#include <cmath>

namespace QZerezUzaX11 {

namespace {

// The keycodes with a toolkit key of their own; every other keycode goes by the text it produced.
int keyForKeycode(SDL_Keycode keycode, bool shift)
{
    // Both sides number these keys consecutively, so the distance carries over: SDLK_F3 is 2 past
    // SDLK_F1 and gives Key_F3. F13 to F24 form a separate run in SDL and need their own base.
    if (keycode >= SDLK_F1 && keycode <= SDLK_F12)
        return Qt::Key_F1 + int(keycode - SDLK_F1);
    if (keycode >= SDLK_F13 && keycode <= SDLK_F24)
        return Qt::Key_F13 + int(keycode - SDLK_F13);
    // SDL places keypad 0 after 9, so it cannot join this run and has a case of its own below.
    if (keycode >= SDLK_KP_1 && keycode <= SDLK_KP_9)
        return Qt::Key_1 + int(keycode - SDLK_KP_1);

    switch (keycode) {
    case SDLK_BACKSPACE:
        return Qt::Key_Backspace;
    case SDLK_TAB:
        // Qt has a separate key for Shift+Tab, which moves the focus backwards.
        return shift ? Qt::Key_Backtab : Qt::Key_Tab;
    case SDLK_RETURN:
        return Qt::Key_Return;
    case SDLK_ESCAPE:
        return Qt::Key_Escape;
    case SDLK_DELETE:
        return Qt::Key_Delete;
    case SDLK_CAPSLOCK:
        return Qt::Key_CapsLock;
    case SDLK_PRINTSCREEN:
        return Qt::Key_Print;
    case SDLK_SCROLLLOCK:
        return Qt::Key_ScrollLock;
    case SDLK_PAUSE:
        return Qt::Key_Pause;
    case SDLK_INSERT:
        return Qt::Key_Insert;
    case SDLK_HOME:
        return Qt::Key_Home;
    case SDLK_PAGEUP:
        return Qt::Key_PageUp;
    case SDLK_END:
        return Qt::Key_End;
    case SDLK_PAGEDOWN:
        return Qt::Key_PageDown;
    case SDLK_RIGHT:
        return Qt::Key_Right;
    case SDLK_LEFT:
        return Qt::Key_Left;
    case SDLK_DOWN:
        return Qt::Key_Down;
    case SDLK_UP:
        return Qt::Key_Up;
    case SDLK_NUMLOCKCLEAR:
        return Qt::Key_NumLock;
    case SDLK_KP_DIVIDE:
        return Qt::Key_Slash;
    case SDLK_KP_MULTIPLY:
        return Qt::Key_Asterisk;
    case SDLK_KP_MINUS:
        return Qt::Key_Minus;
    case SDLK_KP_PLUS:
        return Qt::Key_Plus;
    case SDLK_KP_ENTER:
        return Qt::Key_Enter;
    case SDLK_KP_0:
        return Qt::Key_0;
    case SDLK_KP_PERIOD:
        return Qt::Key_Period;
    case SDLK_APPLICATION:
        return Qt::Key_Menu;
    case SDLK_MENU:
        return Qt::Key_Menu;
    case SDLK_MUTE:
        return Qt::Key_VolumeMute;
    case SDLK_VOLUMEUP:
        return Qt::Key_VolumeUp;
    case SDLK_VOLUMEDOWN:
        return Qt::Key_VolumeDown;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return Qt::Key_Control;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return Qt::Key_Shift;
    case SDLK_LALT:
    case SDLK_RALT:
        return Qt::Key_Alt;
    case SDLK_LGUI:
    case SDLK_RGUI:
        return Qt::Key_Meta;
    case SDLK_MODE:
        return Qt::Key_AltGr;
    case SDLK_MEDIA_NEXT_TRACK:
        return Qt::Key_MediaNext;
    case SDLK_MEDIA_PREVIOUS_TRACK:
        return Qt::Key_MediaPrevious;
    case SDLK_MEDIA_STOP:
        return Qt::Key_MediaStop;
    case SDLK_MEDIA_PLAY_PAUSE:
        return Qt::Key_MediaTogglePlayPause;
    case SDLK_AC_SEARCH:
        return Qt::Key_Search;
    case SDLK_AC_HOME:
        return Qt::Key_HomePage;
    case SDLK_AC_BACK:
        return Qt::Key_Back;
    case SDLK_AC_FORWARD:
        return Qt::Key_Forward;
    case SDLK_AC_REFRESH:
        return Qt::Key_Refresh;
    default:
        // Zero means "not in the table" and sends translateKey() on to keyByText().
        return 0;
    }
}

// The text the toolkit expects with keys that produce none of their own.
QString suppliedText(int key)
{
    switch (key) {
    case Qt::Key_Escape:
        return QString(QChar(0x1B));
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return QString(QChar(0x09));
    case Qt::Key_Backspace:
        return QString(QChar(0x08));
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QString(QChar(0x0D));
    case Qt::Key_Delete:
        return QString(QChar(0x7F));
    default:
        return QString();
    }
}

// The modifier that a modifier key stands for, or none for any other key.
Qt::KeyboardModifiers modifierOfKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
        return Qt::ShiftModifier;
    case Qt::Key_Control:
        return Qt::ControlModifier;
    case Qt::Key_Alt:
        return Qt::AltModifier;
    case Qt::Key_Meta:
        return Qt::MetaModifier;
    case Qt::Key_AltGr:
        return Qt::GroupSwitchModifier;
    default:
        return Qt::NoModifier;
    }
}

// The key for a keycode that is not in the table: by its text, else by the character it stands for.
int keyByText(SDL_Keycode keycode, const QString &text)
{
    if (const int key = QZerezUzaInputMapping::qtKeyForText(text))
        return key;
    // Keycodes with the scancode bit set stand for no character. The others do: 'a' (0x61) becomes
    // 'A' (0x41), which is Key_A. This covers letters pressed with Ctrl, whose text is empty or a
    // control character.
    if (!(keycode & SDLK_SCANCODE_MASK) && keycode > 0x1F)
        return int(QChar::toUpper(char32_t(keycode)));
    return 0;
}

} // namespace

Qt::KeyboardModifiers QZerezUzaInputMapping::modifiers(quint16 sdlModifiers)
{
    Qt::KeyboardModifiers result;
    if (sdlModifiers & SDL_KMOD_SHIFT)
        result |= Qt::ShiftModifier;
    if (sdlModifiers & SDL_KMOD_CTRL)
        result |= Qt::ControlModifier;
    if (sdlModifiers & SDL_KMOD_ALT)
        result |= Qt::AltModifier;
    if (sdlModifiers & SDL_KMOD_GUI)
        result |= Qt::MetaModifier;
    if (sdlModifiers & SDL_KMOD_MODE)
        result |= Qt::GroupSwitchModifier;
    return result;
}

Qt::MouseButton QZerezUzaInputMapping::button(int sdlButton)
{
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return Qt::LeftButton;
    case SDL_BUTTON_MIDDLE:
        return Qt::MiddleButton;
    case SDL_BUTTON_RIGHT:
        return Qt::RightButton;
    case SDL_BUTTON_X1:
        return Qt::BackButton;
    case SDL_BUTTON_X2:
        return Qt::ForwardButton;
    default:
        return Qt::NoButton;
    }
}

Qt::MouseButtons QZerezUzaInputMapping::buttons(quint32 sdlButtonState)
{
    Qt::MouseButtons result;
    for (int sdlButton = SDL_BUTTON_LEFT; sdlButton <= SDL_BUTTON_X2; ++sdlButton) {
        // Each button has one bit, at its number minus one: state 5 (binary 101) means buttons 1
        // and 3, left and right.
        if (sdlButtonState & SDL_BUTTON_MASK(sdlButton))
            result |= button(sdlButton);
    }
    return result;
}

int QZerezUzaInputMapping::qtKeyForText(const QString &text)
{
    if (text.isEmpty())
        return 0;
    // A character beyond the 16-bit range takes two QChars, which are joined so that it counts as
    // one character.
    const char32_t first = text.at(0).isHighSurrogate() && text.size() > 1
            ? QChar::surrogateToUcs4(text.at(0), text.at(1))
            : char32_t(text.at(0).unicode());
    if (first < 0x20 || first == 0x7F)
        return 0;
    const qsizetype firstLength = QChar::requiresSurrogates(first) ? 2 : 1;
    // "é" gives the code of "É", while "ab" is more than one character and gives Key_unknown. That
    // is not zero, so callers still treat it as a key.
    if (text.size() > firstLength)
        return Qt::Key_unknown;
    return int(QChar::toUpper(first));
}

std::optional<QZerezUzaInputMapping::Key> QZerezUzaInputMapping::translateKey(
        quint32 keycode, int scancode, quint16 sdlModifiers, const QString &text)
{
    Key result;
    result.modifiers = modifiers(sdlModifiers);
    // SDL numbers the keypad's operators, Enter, digits and period consecutively, so this range
    // covers them all.
    if (scancode >= SDL_SCANCODE_KP_DIVIDE && scancode <= SDL_SCANCODE_KP_PERIOD)
        result.modifiers |= Qt::KeypadModifier;

    const int tableKey = keyForKeycode(keycode, result.modifiers & Qt::ShiftModifier);
    if (!tableKey)
        result.key = keyByText(keycode, text);
    else if ((result.modifiers & Qt::KeypadModifier) && !text.isEmpty())
        result.key = keyByText(keycode, text);
    else
        result.key = tableKey;
    if (!result.key)
        return std::nullopt;
    // The toolkit takes the modifiers of a modifier key's event as they were before the key, as X11
    // reports them, and flips the key's own modifier to tell what they are after it
    // (QKeyEvent::modifiers). SDL reports them after the key: flipping here too lets a lone Shift
    // or Alt read as held on its press and as let go on its release.
    result.modifiers ^= modifierOfKey(result.key);

    // Text the key produced is kept; a replacement is supplied only when there is none, such as
    // 0x0D for Return.
    result.text = text.isEmpty() ? suppliedText(result.key) : text;
    return result;
}

QList<QKeyCombination> QZerezUzaInputMapping::possibleKeyCombinations(
        QKeyCombination delivered, quint32 baseKeycode, quint32 shiftedKeycode)
{
    const Qt::KeyboardModifiers held = delivered.keyboardModifiers();
    if (held.testFlag(Qt::GroupSwitchModifier))
        return {delivered};

    // The keypad flag is dropped so that a shortcut such as Ctrl+1 also matches the 1 on the
    // keypad.
    const Qt::KeyboardModifiers modifiers = held & ~Qt::KeypadModifier;
    const auto keyOf = [](quint32 keycode) {
        // With no scancode, modifiers or text, the result depends on the keycode alone.
        const std::optional<Key> key = translateKey(keycode, SDL_SCANCODE_UNKNOWN, 0, QString());
        return key ? key->key : 0;
    };
    QList<QKeyCombination> result;
    const auto add = [&result](int key, Qt::KeyboardModifiers keyModifiers) {
        const QKeyCombination combination(keyModifiers, Qt::Key(key));
        // Untranslatable keys (0) are left out, and the delivered key often equals the base key
        // and must not be listed twice.
        if (key && !result.contains(combination))
            result.append(combination);
    };
    const int baseKey = keyOf(baseKeycode);
    add(baseKey, modifiers);
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        const int shiftedKey = keyOf(shiftedKeycode);
        // Ctrl+Shift on a key giving "=" and "+" offers Ctrl+Shift+=, then Ctrl++, then
        // Ctrl+Shift++. For a letter both levels give the same key, so Ctrl+Shift+A does not also
        // match Ctrl+A.
        if (shiftedKey != baseKey)
            add(shiftedKey, modifiers & ~Qt::ShiftModifier);
    }
    add(delivered.key(), modifiers);
    return result;
}

QPoint QZerezUzaInputMapping::wheelAngleDelta(float x, float y, bool flipped)
{
    const double factor = flipped ? -1.0 : 1.0;
    // One wheel notch is 120: y = 1 gives 120, y = 0.5 gives 60, and a flipped y = 1 gives -120.
    // The horizontal sign is reversed because SDL counts right as positive and Qt counts left.
    return QPoint(int(std::lround(-120.0 * factor * x)), int(std::lround(120.0 * factor * y)));
}

} // namespace QZerezUzaX11
