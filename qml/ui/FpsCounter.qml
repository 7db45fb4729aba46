import QtQuick
import QtQuick.Controls

// Counts the animation frames that the scene produced during the last second.
Label {
    objectName: "fpsCounter"
    text: qsTr("%1 FPS").arg(fps)

    property int fps: 0
    property int ticks: 0

    Item {
        objectName: "fpsCounterRotationItem"
        visible: false

        onRotationChanged: ++parent.ticks

        RotationAnimation on rotation {
            from: 0
            to: 360
            duration: 500
            loops: Animation.Infinite
            running: parent.parent.visible
        }
    }

    Timer {
        interval: 1000
        repeat: true
        running: parent.visible
        onTriggered: {
            parent.fps = parent.ticks / (interval / 1000)
            parent.ticks = 0
        }
    }
}
