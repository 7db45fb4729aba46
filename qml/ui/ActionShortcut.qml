import QtQuick
import QtQuick.Controls

// A key sequence that triggers one of the shared actions. It adds only the situation that the key
// needs (available), such as the canvas having the focus; what the action does and when it is
// enabled stay the action's own.
Shortcut {
    required property Action action
    property bool available: true
    // One of the platform's standard keys in place of a sequence, with every binding that the
    // platform has for it.
    property int standardKey: -1
    // The keys as the menus show them; for a standard key its first binding.
    readonly property string keysText: standardKey < 0 ? portableText
        : settings.standardKeySequences(standardKey)[0] ?? ""

    context: Qt.WindowShortcut
    sequences: standardKey < 0 ? [] : [standardKey]
    enabled: available && action.enabled
    onActivated: action.trigger()
}
