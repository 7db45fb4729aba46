import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Vexlo

// Runs along the bottom of the canvas area. Its items keep fixed widths and its separators keep
// their height while hidden, so that nothing moves while the values change.
Pane {
    id: root
    objectName: "statusBarPane"
    padding: 6
    contentHeight: statusBarLayout.implicitHeight

    property Project project
    property ImageCanvas canvas
    readonly property TileCanvas tileCanvas: canvas as TileCanvas

    readonly property bool projectShown: project !== null && canvas !== null && project.loaded
    readonly property bool selectionToolUsed: canvas !== null && canvas.tool === ImageCanvas.SelectionTool
    readonly property bool lineShown: canvas !== null && canvas.lineVisible
    readonly property bool layerNameShown: settings.showCurrentLayerInStatusBar && project !== null
        && project.type === Project.LayeredImageType && project.currentLayer !== null

    background: Rectangle {
        color: Theme.panelColour

        Rectangle {
            width: parent.width
            height: 1
            color: "#444"
        }
        Rectangle {
            x: parent.width - 1
            width: 1
            height: parent.height
            color: "#444"
        }
    }

    RowLayout {
        id: statusBarLayout
        objectName: "statusBarLayout"
        width: root.canvas ? root.canvas.firstPane.size * root.canvas.width - root.padding * 2 : parent.width
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0
        visible: root.projectShown

        Label {
            text: "\uf245"
            font.family: "FontAwesome"
            font.pixelSize: Qt.application.font.pixelSize * 1.2
            horizontalAlignment: Label.AlignHCenter
            Layout.minimumWidth: 26
        }

        Label {
            objectName: "cursorPixelPosLabel"
            // A tile canvas tells the pixel within the tile under the cursor.
            text: root.tileCanvas ? root.tileCanvas.cursorTilePixelX + ", " + root.tileCanvas.cursorTilePixelY
                : root.canvas ? root.canvas.cursorSceneX + ", " + root.canvas.cursorSceneY : "-1, -1"
            Layout.minimumWidth: positionMetrics.width
            Layout.maximumWidth: positionMetrics.width

            TextMetrics {
                id: positionMetrics
                text: "9999, 9999"
            }
        }

        OptionalToolSeparator {
            shown: root.selectionToolUsed
        }

        Image {
            source: "qrc:/images/selection.png"
            visible: root.selectionToolUsed
        }

        Label {
            objectName: "selectionSizeLabel"
            text: root.canvas ? root.canvas.selectionArea.width + " x " + root.canvas.selectionArea.height : "0 x 0"
            visible: root.selectionToolUsed
            Layout.leftMargin: 5
            Layout.minimumWidth: selectionSizeMetrics.width

            TextMetrics {
                id: selectionSizeMetrics
                text: "9999 x 9999"
            }
        }

        OptionalToolSeparator {
            shown: root.lineShown
        }

        Item {
            objectName: "lineLengthIcon"
            implicitWidth: 16
            implicitHeight: 3
            visible: root.lineShown

            Rectangle {
                y: 1
                width: 16
                height: 1
                color: lineLengthLabel.color
            }
            Rectangle {
                width: 1
                height: 3
                color: lineLengthLabel.color
            }
            Rectangle {
                x: 15
                width: 1
                height: 3
                color: lineLengthLabel.color
            }
        }

        Label {
            id: lineLengthLabel
            objectName: "lineLengthLabel"
            text: root.canvas ? root.canvas.lineLength : ""
            visible: root.lineShown
            Layout.leftMargin: 5
            Layout.minimumWidth: lineLengthMetrics.width

            TextMetrics {
                id: lineLengthMetrics
                text: Screen.desktopAvailableWidth.toString()
            }
        }

        OptionalToolSeparator {
            shown: root.lineShown
        }

        Canvas {
            implicitWidth: 16
            implicitHeight: 16
            visible: root.lineShown

            onPaint: {
                const context = getContext("2d")
                context.reset()
                context.strokeStyle = lineLengthLabel.color
                context.beginPath()
                context.moveTo(0, height)
                context.lineTo(width, height)
                context.moveTo(0, height)
                context.lineTo(width * 0.8, height * 0.2)
                context.moveTo(width * 0.3, height * 0.8)
                context.arc(width * 0.3, height * 0.8, width / 3, -1.1, -5.8, true)
                context.stroke()
            }
        }

        Label {
            objectName: "lineAngleLabel"
            text: root.canvas ? root.canvas.lineAngle.toFixed(2) : ""
            visible: root.lineShown
            Layout.leftMargin: 5
            Layout.minimumWidth: angleMetrics.width

            TextMetrics {
                id: angleMetrics
                text: "360.00"
            }
        }

        OptionalToolSeparator {
            shown: settings.fpsVisible
        }

        FpsCounter {
            visible: settings.fpsVisible
            Layout.minimumWidth: fpsMetrics.width

            TextMetrics {
                id: fpsMetrics
                text: "100 FPS"
            }
        }

        OptionalToolSeparator {
            shown: root.layerNameShown
        }

        Image {
            source: "qrc:/images/current-layer.png"
            visible: root.layerNameShown
        }

        Label {
            objectName: "currentLayerNameLabel"
            text: root.layerNameShown ? root.project.currentLayer.name : ""
            visible: root.layerNameShown
            Layout.leftMargin: 3
        }

        OptionalToolSeparator {
            shown: root.canvas !== null && root.canvas.toolsForbidden
        }

        Label {
            text: "\uf06a"
            font.family: "FontAwesome"
            visible: root.canvas !== null && root.canvas.toolsForbidden
        }

        Label {
            objectName: "toolsForbiddenReasonLabel"
            text: root.canvas ? root.canvas.toolsForbiddenReason : ""
            visible: root.canvas !== null && root.canvas.toolsForbidden
            Layout.leftMargin: 5
        }

        Item {
            Layout.fillWidth: true
        }

        ZoomIndicator {
            objectName: "firstPaneZoomIndicator"
            pane: root.canvas ? root.canvas.firstPane : null
            Layout.rightMargin: 4
        }
    }

    ZoomIndicator {
        objectName: "secondPaneZoomIndicator"
        pane: root.canvas ? root.canvas.secondPane : null
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        z: 1
        visible: root.projectShown && root.canvas.splitScreen
    }
}
