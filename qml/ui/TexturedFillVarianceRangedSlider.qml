import QtQuick
import QtQuick.Controls

import Vexlo

import "."

// The lower and upper bounds of one component's random variance. Each bound is written into the
// parameter when its handle is released, not while it is dragged.
RangeSlider {
    id: root
    from: -0.1
    to: 0.1
    focusPolicy: Qt.NoFocus

    property string displayName
    property TexturedFillVarianceParameter parameter

    first.value: parameter ? parameter.varianceLowerBound : 0
    second.value: parameter ? parameter.varianceUpperBound : 0
    first.onPressedChanged: {
        if (!first.pressed && parameter)
            parameter.varianceLowerBound = first.value
    }
    second.onPressedChanged: {
        if (!second.pressed && parameter)
            parameter.varianceUpperBound = second.value
    }

    ToolTip.text: qsTr("Adjusts the lower and upper bounds for random %1 variance").arg(displayName)
    ToolTip.visible: hovered && !first.pressed && !second.pressed
    ToolTip.delay: UiConstants.toolTipDelay
    ToolTip.timeout: UiConstants.toolTipTimeout

    ToolTip {
        parent: root.first.handle
        visible: root.first.pressed
        text: root.valueAt(root.first.visualPosition).toFixed(3)
    }

    ToolTip {
        parent: root.second.handle
        visible: root.second.pressed
        text: root.valueAt(root.second.visualPosition).toFixed(3)
    }
}
