import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import "."

// A slider of an adjustment's offset, from -1 to 1, across both columns of its dialog's grid.
Slider {
    id: root

    property string toolTipText

    from: -1
    to: 1
    stepSize: 0.001
    leftPadding: 0
    rightPadding: 0

    Layout.columnSpan: 2
    Layout.fillWidth: true
    Layout.topMargin: -bottomPadding

    ToolTip.text: toolTipText
    ToolTip.visible: hovered
    ToolTip.delay: UiConstants.toolTipDelay
    ToolTip.timeout: UiConstants.toolTipTimeout
}
