import QtQuick

// The small triangle in the corner of a button that opens a menu.
Canvas {
    width: 4
    height: 4

    property color color

    onColorChanged: requestPaint()
    onPaint: {
        const context = getContext("2d")
        context.reset()
        context.fillStyle = color
        context.beginPath()
        context.moveTo(width, 0)
        context.lineTo(width, height)
        context.lineTo(0, height)
        context.closePath()
        context.fill()
    }
}
