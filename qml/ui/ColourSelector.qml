import QtQuick
import QtQuick.Controls

import Vexlo

import "."

// The foreground and background pen colours, one of which is the colour that the panel edits.
Item {
    id: root
    objectName: "colourSelector"
    implicitWidth: foregroundButton.implicitWidth * 1.5
    implicitHeight: implicitWidth

    property ImageCanvas canvas
    // The pen colour that the panel edits: the background one while its button is checked.
    readonly property bool editsBackground: backgroundButton.checked
    readonly property color penColour: !canvas ? "black"
        : editsBackground ? canvas.penBackgroundColour : canvas.penForegroundColour
    readonly property string currentPenName: editsBackground ? qsTr("background") : qsTr("foreground")

    function setPenColour(colour: color) {
        if (editsBackground)
            canvas.penBackgroundColour = colour
        else
            canvas.penForegroundColour = colour
    }

    ButtonGroup {
        buttons: [backgroundButton, foregroundButton]
    }

    ColourButton {
        id: backgroundButton
        objectName: "penBackgroundColourButton"
        x: foregroundButton.width / 2
        y: foregroundButton.height / 2
        width: root.width / 2
        height: width
        color: root.canvas ? root.canvas.penBackgroundColour : "white"
        ToolTip.text: qsTr("Set the background colour")
    }

    ColourButton {
        id: foregroundButton
        objectName: "penForegroundColourButton"
        x: 1
        width: root.width / 2
        height: width
        checked: true
        color: root.canvas ? root.canvas.penForegroundColour : "black"
        ToolTip.text: qsTr("Set the foreground colour")
    }
}
