pragma Singleton
import QtQuick

QtObject {
    readonly property string styleName: "Imagine"
    readonly property color focusColour: "white"
    readonly property var toolButtonWidth: undefined
    readonly property var toolButtonHeight: undefined
    readonly property color canvasBackgroundColour: "#ddd"
    readonly property color splitColour: "#4fc1e9"
    readonly property color rulerForegroundColour: "white"
    readonly property color rulerBackgroundColour: Qt.darker("#4fc1e9", 1.12)
    readonly property color panelColour: Qt.darker("#4fc1e9", 1.12)
}
