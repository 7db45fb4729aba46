import QtQuick.Controls as Controls
import Qt.labs.platform as Platform

// A native menu item that shows and runs one of the shared actions. It carries no keys: a native
// item's keys would compete with the window's shortcut for the same action, and neither would act.
Platform.MenuItem {
    required property Controls.Action action

    text: action.text
    icon.source: action.icon.source
    enabled: action.enabled
    checkable: action.checkable
    checked: action.checked
    onTriggered: action.trigger()
}
