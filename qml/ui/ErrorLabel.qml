import QtQuick
import QtQuick.Controls

// An error sign that explains itself in a tool tip while the pointer is over it.
Label {
    id: root
    text: "\uf06a"
    font.family: "FontAwesome"

    property bool valid: false
    property string errorMessage

    HoverHandler {
        id: hoverHandler
    }

    ToolTip.text: errorMessage
    ToolTip.visible: hoverHandler.hovered && errorMessage.length > 0
    ToolTip.delay: UiConstants.toolTipDelay
}
