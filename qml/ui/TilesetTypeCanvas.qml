import QtQuick

import Vexlo

TileCanvas {
    id: root
    objectName: "tileCanvas"
    anchors.fill: parent
    focus: true
    project: args.project

    CanvasSettings {
        canvas: root
    }

    // One item per pane that paints the cells with their guides and rulers; a tile canvas has no
    // notes, selection or animation frames.
    Repeater {
        model: 2

        delegate: TileCanvasPaneItem {
            id: paneItem
            objectName: "tileCanvasPaneItem" + index
            canvas: root
            pane: root.paneAt(index)
            paneIndex: index
            // The canvas's own pane geometry, which painting and input use too.
            x: paneGeometry(root.firstPane.size, root.width).x
            width: paneGeometry(root.firstPane.size, root.width).width
            height: root.height
            clip: true
            visible: index === 0 || root.splitScreen

            required property int index

            // The arguments are what the geometry depends on; the canvas computes it.
            function paneGeometry(firstPaneSize: real, canvasWidth: real): rect {
                return Qt.rect(root.paneX(index), 0, root.paneWidth(index), 0)
            }

            Rectangle {
                z: -1
                width: parent.width
                height: parent.height
                color: Theme.canvasBackgroundColour
            }

            PaneGuides {
                canvas: root
                paneItem: paneItem
            }

            PaneRulers {
                canvas: root
                paneItem: paneItem
            }
        }
    }

    SplitterBar {
        canvas: root
    }
}
