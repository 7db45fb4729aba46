pragma Singleton
import QtQuick
import QtQuick.Controls.Material

QtObject {
    readonly property string styleName: "Material"
    readonly property color focusColour: Material.accent
    readonly property var toolButtonWidth: undefined
    readonly property var toolButtonHeight: undefined
    readonly property color canvasBackgroundColour: Material.theme === Material.Dark ? Material.background : "#ccc"
    readonly property color splitColour: Qt.lighter(rulerBackgroundColour, 1.2)
    readonly property color rulerForegroundColour: Qt.darker(Material.foreground, 1.4)
    readonly property color rulerBackgroundColour: panelColour
    readonly property color panelColour: "#424242"
}
