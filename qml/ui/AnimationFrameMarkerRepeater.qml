pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls

import Vexlo

// Numbers the frames of the current animation over one pane, each number at the top-left of its
// frame. A number hides while the pointer is over it, so that the pixels under it can be seen.
Repeater {
    id: root
    objectName: paneItem ? paneItem.objectName + "AnimationFrameMarkerRepeater" : ""

    property ImageCanvas canvas
    property CanvasPaneItem paneItem

    readonly property Project project: canvas ? canvas.project : null
    readonly property bool available: project !== null && project.loaded && project.usingAnimation
        && project.animationSystem !== null && project.animationSystem.currentAnimation !== null
    readonly property var animation: available ? project.animationSystem.currentAnimation : null
    readonly property bool shown: animation !== null && canvas.animationMarkersVisible
    readonly property int columns: animation && animation.frameWidth > 0
        ? Math.floor(project.size.width / animation.frameWidth) : 0
    readonly property int zoom: paneItem && paneItem.pane ? paneItem.pane.integerZoomLevel : 1
    readonly property point offset: paneItem && paneItem.pane ? paneItem.pane.integerOffset : Qt.point(0, 0)
    readonly property int leftPadding: 2 + Math.min(zoom, 8)
    readonly property int topPadding: Math.min(zoom, 8)
    // The application font may be sized in points (at 96 dots per inch, 4 pixels are 3 points).
    readonly property real applicationPixelSize: Qt.application.font.pixelSize > 0
        ? Qt.application.font.pixelSize : Qt.application.font.pointSize * 4 / 3
    readonly property int fontPixelSize: Math.floor(applicationPixelSize * (1 + Math.min((zoom - 1) * 0.1, 0.5)))
    // Numbers show only while a frame on screen can hold the widest of them: smaller frames would
    // pile the numbers on each other and leave it unclear which frame each one names.
    readonly property bool numbersFit: animation !== null
        && widestNumber.advanceWidth + leftPadding * 2 <= animation.frameWidth * zoom
        && numberMetrics.height + topPadding * 2 <= animation.frameHeight * zoom

    readonly property TextMetrics widestNumber: TextMetrics {
        font.pixelSize: root.fontPixelSize
        text: root.animation ? String(root.animation.frameCount) : ""
    }
    readonly property FontMetrics numberMetrics: FontMetrics {
        font.pixelSize: root.fontPixelSize
    }

    model: shown && columns > 0 ? animation.frameCount : 0

    delegate: Item {
        id: marker
        objectName: root.paneItem.objectName + "AnimationFrameMarker" + index
        z: 1000
        width: root.animation ? root.animation.frameWidth : 0
        height: root.animation ? root.animation.frameHeight : 0
        x: root.offset.x + column * width * root.zoom
        y: root.offset.y + row * height * root.zoom
        opacity: hoverHandler.hovered ? 0 : 1
        visible: opacity > 0 && root.numbersFit
            && root.paneItem.isRectVisible(Qt.rect(x, y, shade.width, shade.height))

        required property int index

        readonly property int frameNumber: root.animation ? root.animation.startIndex(root.project.size.width) + index : 0
        readonly property int row: root.columns > 0 ? Math.floor(frameNumber / root.columns) : 0
        readonly property int column: root.columns > 0 ? frameNumber % root.columns : 0

        Behavior on opacity {
            NumberAnimation {
                duration: 140
                easing.type: Easing.InOutQuad
            }
        }

        Rectangle {
            id: shade
            width: label.implicitWidth + root.leftPadding * 2
            height: label.implicitHeight + root.topPadding * 2
            color: root.canvas.highlightedAnimationFrameIndex === marker.index ? Theme.focusColour : "#aa444444"

            Behavior on color {
                ColorAnimation {
                    duration: 140
                    easing.type: Easing.InOutQuad
                }
            }

            HoverHandler {
                id: hoverHandler
            }
        }

        Label {
            id: label
            x: root.leftPadding
            y: root.topPadding
            text: marker.index + 1
            color: "white"
            font.pixelSize: root.fontPixelSize
        }
    }
}
