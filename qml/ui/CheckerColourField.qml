import QtQuick

// The six hexadecimal digits of one colour of the transparency grid.
TextField {
    id: root
    inputMask: "hhhhhh"
    selectByMouse: true
    // The style's padding comes on top of the room for the digits.
    implicitWidth: metrics.width + 16 + leftPadding + rightPadding

    TextMetrics {
        id: metrics
        font: root.font
        text: "444444."
    }
}
