import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import "."

// A square, flat button of a list's footer row, which leaves the keyboard focus where it is.
Button {
    id: root
    text: "+"
    flat: true
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    implicitWidth: implicitHeight
    Layout.fillHeight: true
    Layout.preferredWidth: height

    ToolTip.visible: hovered && ToolTip.text.length > 0
    ToolTip.delay: UiConstants.toolTipDelay
    ToolTip.timeout: UiConstants.toolTipTimeout
}
