pragma Singleton
import QtQuick

// Colours and sizes of the user interface for a style without a Theme of its own. Each style's
// directory beside this one holds its own Theme with the same properties.
QtObject {
    readonly property string styleName: "Basic"
    readonly property color focusColour: "red"
    // Undefined leaves the style's own tool button size in force.
    readonly property var toolButtonWidth: undefined
    readonly property var toolButtonHeight: undefined
    readonly property color canvasBackgroundColour: "#666"
    readonly property color splitColour: "#444"
    readonly property color rulerForegroundColour: "#ccc"
    readonly property color rulerBackgroundColour: canvasBackgroundColour
    readonly property color panelColour: systemPalette.window

    readonly property SystemPalette systemPalette: SystemPalette {}
}
