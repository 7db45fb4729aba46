import QtQuick
import QtQuick.Controls

import "."

// A checkable square in a colour; the checked one is marked by a bar down its left side.
AbstractButton {
    id: root
    checkable: true
    focusPolicy: Qt.NoFocus
    implicitWidth: 24
    implicitHeight: 24

    property color color

    ToolTip.visible: hovered && ToolTip.text.length > 0
    ToolTip.delay: UiConstants.toolTipDelay
    ToolTip.timeout: UiConstants.toolTipTimeout

    background: Rectangle {
        implicitWidth: 24
        implicitHeight: 24
        color: root.color
        border.color: "#444444"

        Rectangle {
            anchors.fill: parent
            anchors.margins: 1
            color: "transparent"
            border.color: "#dddddd"
        }

        SwatchFocusRectangle {
            x: -2
            width: 1
            height: parent.height
            visible: root.checked
        }
    }
}
