pragma ComponentBehavior: Bound

import QtQuick

import Vexlo

// The guides over one canvas pane, and the one being pulled out of a ruler.
Item {
    id: root
    width: paneItem.width
    height: paneItem.height

    required property ImageCanvas canvas
    required property CanvasPaneItem paneItem

    GuideModel {
        id: guideModel
        project: root.canvas.project
        canvas: root.canvas
    }

    Repeater {
        objectName: root.paneItem.objectName + "GuideRepeater"
        model: root.canvas.guidesVisible ? guideModel : null

        delegate: Guide {
            pane: root.paneItem.pane
        }
    }

    Guide {
        objectName: root.paneItem.objectName + "DraggedGuide"
        pane: root.paneItem.pane
        orientation: root.canvas.pressedRuler ? root.canvas.pressedRuler.orientation : Qt.Horizontal
        position: orientation === Qt.Horizontal ? root.canvas.cursorSceneY : root.canvas.cursorSceneX
        visible: root.canvas.pressedRuler !== null
    }
}
