import QtQuick

import "."

// A vertical strip of every hue; the marker points at the current hue, a fraction of a turn from
// 0 at the top to 1 at the bottom.
Rectangle {
    id: root
    objectName: "hueSlider"
    implicitWidth: 30
    implicitHeight: 200
    gradient: HueGradient {}

    property real hue

    signal huePicked()

    Item {
        x: -14 + 5
        y: root.hue * root.height - 7
        width: 14
        height: 14
        clip: true

        Rectangle {
            x: -width / 2
            width: parent.width
            height: parent.height
            color: "#bbb"
            rotation: 45
        }
    }

    MouseArea {
        anchors.fill: parent

        function pick(mouseY) {
            root.hue = Math.max(0, Math.min(mouseY / root.height, 1))
            root.huePicked()
        }

        onPressed: mouse => pick(mouse.y)
        onPositionChanged: mouse => {
            if (containsMouse)
                pick(mouse.y)
        }
    }
}
