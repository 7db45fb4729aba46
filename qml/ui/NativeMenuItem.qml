import QtQuick.Controls as Controls
import Qt.labs.platform as Platform

// A native menu item that shows and runs one of the shared actions, with its shortcut's keys.
Platform.MenuItem {
    required property Controls.Action action

    text: action.text
    icon.source: action.icon.source
    enabled: action.enabled
    checkable: action.checkable
    checked: action.checked
    shortcut: action.shortcut
    onTriggered: action.trigger()
}
