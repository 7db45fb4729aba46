import QtQuick
import QtQuick.Controls

import Vexlo

Popup {
    id: root
    objectName: "toolSizePopup"
    modal: true
    dim: false
    focus: true
    width: 240

    property ImageCanvas canvas

    contentItem: Slider {
        id: toolSizeSlider
        objectName: "toolSizeSlider"
        from: 1
        to: root.canvas ? root.canvas.maxToolSize : 100
        stepSize: 1
        value: root.canvas ? root.canvas.toolSize : 1
        onMoved: root.canvas.toolSize = value

        ToolTip {
            parent: toolSizeSlider.handle
            visible: toolSizeSlider.pressed
            text: toolSizeSlider.valueAt(toolSizeSlider.position).toFixed(0)
        }
    }
}
