import QtQuick

import Vexlo

LayeredImageCanvas {
    id: root
    objectName: "layeredImageCanvas"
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

    CanvasPaneRepeater {
        canvas: root
    }

    SplitterBar {
        canvas: root
    }
}
