import QtQuick

import Vexlo

// The line between the two panes of a split canvas.
Rectangle {
    objectName: "splitterBar"
    x: canvas ? Math.floor(canvas.firstPane.size * canvas.width) : 0
    z: 4
    width: 1
    height: canvas ? canvas.height : 0
    color: Theme.splitColour
    visible: canvas !== null && canvas.project !== null && canvas.project.loaded && canvas.splitScreen

    property ImageCanvas canvas
}
