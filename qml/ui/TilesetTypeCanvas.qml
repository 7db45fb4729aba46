import QtQuick

import Vexlo

TileCanvas {
    id: root
    objectName: "tileCanvas"
    anchors.fill: parent
    focus: true
    project: args.project
    backgroundColour: Theme.canvasBackgroundColour
    checkerColour1: settings.checkerColour1
    checkerColour2: settings.checkerColour2
    gridColour: "#55000000"
    splitColour: Theme.splitColour
    splitter.width: 32
    scrollZoom: settings.scrollZoom
    gesturesEnabled: settings.gesturesEnabled
    penToolRightClickBehaviour: settings.penToolRightClickBehaviour

    readonly property int currentPaneZoomLevel: currentPane ? currentPane.integerZoomLevel : 1
    readonly property point currentPaneOffset: currentPane ? currentPane.integerOffset : Qt.point(0, 0)
    readonly property bool useCrosshairCursor: tool === ImageCanvas.SelectionTool || tool === ImageCanvas.NoteTool
        || (toolSize < 4 && currentPaneZoomLevel <= 3)
    readonly property bool useIconCursor: tool === ImageCanvas.EyeDropperTool
    readonly property TilesetProject tilesetProject: project as TilesetProject

    CanvasPaneRepeater {
        canvas: root
    }

    // The grid over each pane, as large as the pane: the pane's offset and zoom place it.
    Repeater {
        model: 2

        delegate: TileGrid {
            id: grid
            objectName: "tileCanvasGrid" + index
            x: index === 0 ? 0 : Math.floor(root.width - width)
            width: pane ? Math.floor(pane.size * root.width) : 0
            height: root.height
            visible: root.gridVisible && root.tilesetProject !== null && (index === 0 || root.splitScreen)
            origin: pane ? pane.integerOffset : Qt.point(0, 0)
            tileWidth: root.tilesetProject ? root.tilesetProject.tileWidth * zoom : 1
            tileHeight: root.tilesetProject ? root.tilesetProject.tileHeight * zoom : 1
            tilesWide: root.tilesetProject ? root.tilesetProject.tilesWide : 1
            tilesHigh: root.tilesetProject ? root.tilesetProject.tilesHigh : 1
            colour: root.gridColour

            required property int index
            readonly property CanvasPane pane: root.paneAt(index)
            readonly property int zoom: pane ? pane.integerZoomLevel : 1
        }
    }

    SplitterBar {
        canvas: root
    }
}
