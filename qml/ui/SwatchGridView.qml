import QtQuick
import QtQuick.Controls

import Vexlo

import "."

// A grid of colour cells: a left click makes a cell's colour the pen's foreground colour, a right
// click (unless read-only) opens the swatch context menu for it.
GridView {
    id: root
    cellWidth: 16
    cellHeight: 16
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    visible: project && project.loaded

    property Project project
    property ImageCanvas canvas
    property SwatchContextMenu swatchContextMenu
    property bool readOnly
    readonly property int minimumUsefulHeight: 16

    delegate: Rectangle {
        id: cell
        objectName: root.objectName + "_Delegate_" + index + "_" + colourHexName
        width: 16
        height: 16
        color: colour
        border.color: "#444444"

        required property int index
        required property color colour
        required property string colourHexName
        required property var model
        // The automatic swatch's colours have no names.
        readonly property string name: model.name ?? ""

        readonly property string colourText: colour.toString()
        // A swatch file may name a colour with any amount of text; laying all of it out would stall
        // the window on hover, so the tool tip shows the start of a long name.
        readonly property string shownName: name.length > 200 ? name.slice(0, 200) + "…" : name
        readonly property string toolTipText: root.readOnly || name.length === 0
            ? colourText : shownName + " (" + colourText + ")"

        ToolTip.text: toolTipText
        ToolTip.visible: mouseArea.containsMouse
        ToolTip.delay: UiConstants.toolTipDelay
        ToolTip.timeout: UiConstants.toolTipTimeout

        MouseArea {
            id: mouseArea
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: root.readOnly ? Qt.LeftButton : Qt.LeftButton | Qt.RightButton
            onClicked: mouse => {
                if (mouse.button === Qt.LeftButton) {
                    if (root.canvas)
                        root.canvas.penForegroundColour = cell.colour
                } else if (root.swatchContextMenu) {
                    const menu = root.swatchContextMenu
                    menu.rightClickedColourIndex = cell.index
                    menu.rightClickedColourName = cell.name
                    const position = cell.mapToItem(menu.parent, 0, cell.height)
                    menu.x = position.x
                    menu.y = position.y
                    menu.open()
                }
            }
        }
    }
}
