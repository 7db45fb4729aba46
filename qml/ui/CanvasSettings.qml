import QtQuick

import Vexlo

// The look and the settings that every kind of canvas takes from the theme and the application's
// settings, bound once here for the three canvas documents.
QtObject {
    required property ImageCanvas canvas

    // The bindings are made before the canvas is first drawn: the canvas documents are loaded at once.
    Component.onCompleted: {
        canvas.backgroundColour = Qt.binding(() => Theme.canvasBackgroundColour)
        canvas.checkerColour1 = Qt.binding(() => settings.checkerColour1)
        canvas.checkerColour2 = Qt.binding(() => settings.checkerColour2)
        canvas.gridColour = "#55000000"
        canvas.splitColour = Qt.binding(() => Theme.splitColour)
        canvas.splitter.width = 32
        canvas.scrollZoom = Qt.binding(() => settings.scrollZoom)
        canvas.gesturesEnabled = Qt.binding(() => settings.gesturesEnabled)
        canvas.penToolRightClickBehaviour = Qt.binding(() => settings.penToolRightClickBehaviour)
    }
}
