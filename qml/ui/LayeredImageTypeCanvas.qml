import Vexlo

LayeredImageCanvas {
    id: root
    objectName: "layeredImageCanvas"
    anchors.fill: parent
    focus: true
    project: args.project

    CanvasSettings {
        canvas: root
    }

    CanvasPaneRepeater {
        canvas: root
    }

    SplitterBar {
        canvas: root
    }
}
