import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Vexlo

import "."

// Crops or extends the canvas. No preview: acceptance sets the project's size, which is one undo
// step when it differs; tileset projects count in tiles.
ProjectDialog {
    id: root
    objectName: "canvasSizePopup"
    title: qsTr("Choose a size for the canvas")
    firstField: widthSpinBox
    restoresCanvasFocus: true

    readonly property bool isTilesetProject: project !== null && project.type === Project.TilesetType
    readonly property int maximumSize: isTilesetProject ? 1024 : 4096

    onAboutToShow: {
        if (!project)
            return
        widthSpinBox.value = project.size.width
        heightSpinBox.value = project.size.height
    }

    onAccepted: {
        if (project)
            project.size = Qt.size(widthSpinBox.value, heightSpinBox.value)
    }

    GridLayout {
        columns: 2

        Label {
            text: qsTr("Canvas width")
        }

        DialogSpinBox {
            id: widthSpinBox
            objectName: "changeCanvasWidthSpinBox"
            dialog: root
            from: 1
            to: root.maximumSize
            toolTipText: root.isTilesetProject ? qsTr("Number of horizontal tiles") : qsTr("Canvas width in pixels")
        }

        Label {
            text: qsTr("Canvas height")
        }

        DialogSpinBox {
            id: heightSpinBox
            objectName: "changeCanvasHeightSpinBox"
            dialog: root
            from: 1
            to: root.maximumSize
            toolTipText: root.isTilesetProject ? qsTr("Number of vertical tiles") : qsTr("Canvas height in pixels")
        }
    }
}
