#ifndef QZEREZUZAINPUTMAPPING_H
#define QZEREZUZAINPUTMAPPING_H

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
    // `text` is what the key produced (empty for none).
    static std::optional<Key> translateKey(
            quint32 keycode, int scancode, quint16 sdlModifiers, const QString &text);

    // The wheel's angle delta in eighths of a degree for SDL's scroll amounts.
    static QPoint wheelAngleDelta(float x, float y, bool flipped);
};

} // namespace QZerezUzaX11

#endif // QZEREZUZAINPUTMAPPING_H
