import QtQuick

// The six hexadecimal digits of one colour of the transparency grid.
TextField {
    id: root
    inputMask: "hhhhhh"
    selectByMouse: true
    implicitWidth: metrics.width + 16

    TextMetrics {
        id: metrics
        font: root.font
        text: "444444."
    }
}
