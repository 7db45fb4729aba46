pragma ComponentBehavior: Bound

import QtQuick

import Vexlo

// One view item per canvas pane; the second shows only while the screen is split.
Repeater {
    id: root
    objectName: "canvasPaneRepeater"
    model: 2

    property ImageCanvas canvas

    delegate: CanvasPaneItem {
        id: paneItem
        objectName: root.canvas.objectName + "PaneItem" + index
        canvas: root.canvas
        pane: root.canvas.paneAt(index)
        paneIndex: index
        x: index === 0 ? 0 : Math.floor(root.canvas.width - width)
        width: pane ? Math.floor(pane.size * root.canvas.width) : 0
        height: root.canvas.height
        clip: true
        visible: index === 0 || root.canvas.splitScreen

        required property int index

        Rectangle {
            z: -1
            width: paneItem.pane ? Math.floor(paneItem.pane.size * paneItem.parent.width) : 0
            height: parent.height
            color: Theme.canvasBackgroundColour
        }

        SelectionItem {
            anchors.fill: parent
            canvas: root.canvas
            pane: paneItem.pane
            paneIndex: paneItem.index
            visible: root.canvas.hasSelection
        }

        SelectionCursorGuide {
            anchors.fill: parent
            canvas: root.canvas
            pane: paneItem.pane
            paneIndex: paneItem.index
            visible: root.canvas.tool === ImageCanvas.SelectionTool && !root.canvas.hasSelection
                && root.canvas.containsMouse
        }
    }
}
