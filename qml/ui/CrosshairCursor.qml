import QtQuick

// A small crosshair with a light centre pixel, drawn where the pointer is over the canvas.
Item {
    id: root
    width: 13
    height: 13

    readonly property color defaultColour: "#aa000000"
    property color colour: defaultColour

    readonly property int armLength: 4
    readonly property int middle: Math.floor(width / 2)

    Rectangle {
        x: root.middle
        width: 1
        height: root.armLength
        color: root.colour
    }
    Rectangle {
        x: root.middle
        y: root.height - height
        width: 1
        height: root.armLength
        color: root.colour
    }
    Rectangle {
        y: root.middle
        width: root.armLength
        height: 1
        color: root.colour
    }
    Rectangle {
        x: root.width - width
        y: root.middle
        width: root.armLength
        height: 1
        color: root.colour
    }
    Rectangle {
        x: root.middle
        y: root.middle
        width: 1
        height: 1
        color: "#aaffffff"
    }
}
