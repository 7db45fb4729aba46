import QtQuick.Controls as Controls
import Qt.labs.platform as Platform

// A native menu item that shows and runs one of the shared menu actions.
Platform.MenuItem {
    required property Controls.Action action

    text: action.text
    enabled: action.enabled
    checkable: action.checkable
    checked: action.checked
    onTriggered: action.trigger()
}
