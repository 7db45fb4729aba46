pragma Singleton
import QtQuick
import QtQuick.Controls.Universal

QtObject {
    readonly property string styleName: "Universal"
    readonly property color focusColour: Universal.accent
    readonly property var toolButtonWidth: 48
    readonly property var toolButtonHeight: 38
    readonly property color canvasBackgroundColour: "#222"
    readonly property color splitColour: "#444"
    readonly property color rulerForegroundColour: Universal.foreground
    readonly property color rulerBackgroundColour: "#333"
    readonly property color panelColour: "#282828"
}
