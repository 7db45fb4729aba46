import Vexlo

ImageCanvas {
    id: root
    objectName: "imageCanvas"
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
