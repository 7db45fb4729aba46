#ifndef QZEREZUZAINPUTMAPPING_H
#define QZEREZUZAINPUTMAPPING_H

#include <QKeyCombination>
#include <QList>
#include <QPoint>
#include <QString>

#include <optional>

namespace QZerezUzaX11 {

// The translation tables from SDL's keys, modifiers, buttons and wheel to the toolkit's. Pure
// functions: no SDL call, safe on any thread.
class QZerezUzaInputMapping
{
public:
    struct Key
    {
        int key = 0;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };

    static Qt::KeyboardModifiers modifiers(quint16 sdlModifiers);
    static Qt::MouseButton button(int sdlButton);
    static Qt::MouseButtons buttons(quint32 sdlButtonState);

    // The toolkit key for the text a key produced: 0 for none or a control character,
    // Qt::Key_unknown for more than one character, else the character's upper-case form.
    static int qtKeyForText(const QString &text);

    // The toolkit key event for an SDL key, or nothing when the key has no toolkit meaning.
    // `text` is what the key produced (empty for none); `sdlModifiers` is SDL's state after the
    // key. A modifier key's own modifier is flipped, as the toolkit expects (QKeyEvent::modifiers).
    static std::optional<Key> translateKey(
            quint32 keycode, int scancode, quint16 sdlModifiers, const QString &text);

    // The key combinations that a shortcut may match for a delivered key, as the toolkit's own X11
    // integration offers them: the key of the layout's first level with every modifier
    // (Ctrl+Shift+=), with Shift held the shifted key with Shift taken as used up by it (Ctrl++),
    // and the delivered key with every modifier. `baseKeycode` and `shiftedKeycode` are what the
    // layout gives the key's scancode without and with Shift. With AltGr held only the delivered
    // key counts, so that AltGr+E (€) does not match E.
    static QList<QKeyCombination> possibleKeyCombinations(
            QKeyCombination delivered, quint32 baseKeycode, quint32 shiftedKeycode);

    // The wheel's angle delta in eighths of a degree for SDL's scroll amounts.
    static QPoint wheelAngleDelta(float x, float y, bool flipped);
};

} // namespace QZerezUzaX11

#endif // QZEREZUZAINPUTMAPPING_H
