import QtQuick

// Quits as soon as the event loop runs, the way the main window does after its unsaved-changes prompt.
Item {
    required property var projectManager

    Component.onCompleted: Qt.callLater(Qt.quit)
}
