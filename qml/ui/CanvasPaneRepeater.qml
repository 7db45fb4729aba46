pragma ComponentBehavior: Bound

import QtQuick

import Vexlo

// One view item per canvas pane, with its guides, notes and rulers; the second shows only while
// the screen is split.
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
        // The canvas's own pane geometry, which painting and input use too; it follows the first
        // pane's share of the canvas width.
        x: paneGeometry(root.canvas.firstPane.size, root.canvas.width).x
        width: paneGeometry(root.canvas.firstPane.size, root.canvas.width).width
        height: root.canvas.height
        clip: true
        visible: index === 0 || root.canvas.splitScreen

        required property int index

        // The arguments are what the geometry depends on; the canvas computes it.
        function paneGeometry(firstPaneSize: real, canvasWidth: real): rect {
            return Qt.rect(root.canvas.paneX(index), 0, root.canvas.paneWidth(index), 0)
        }

        Rectangle {
            z: -1
            width: parent.width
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

        PaneGuides {
            canvas: root.canvas
            paneItem: paneItem
        }

        NotesItem {
            objectName: paneItem.objectName + "NotesItem"
            width: parent.width
            height: parent.height
            canvas: root.canvas
            pane: paneItem.pane
            paneIndex: paneItem.index
            visible: root.canvas.notesVisible
        }

        PaneRulers {
            canvas: root.canvas
            paneItem: paneItem
        }

        AnimationFrameMarkerRepeater {
            canvas: root.canvas
            paneItem: paneItem
        }
    }
}
