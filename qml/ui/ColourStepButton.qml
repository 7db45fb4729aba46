import QtQuick
import QtQuick.Controls

import "."

// A flat square button that steps a colour while held.
Button {
    flat: true
    autoRepeat: true
    focusPolicy: Qt.NoFocus
    implicitWidth: implicitHeight

    property string toolTipText

    ToolTip.text: toolTipText
    ToolTip.visible: hovered
    ToolTip.delay: UiConstants.toolTipDelay
    ToolTip.timeout: UiConstants.toolTipTimeout
}
