import QtQuick
import QtQuick.Controls as Controls

import "."

// A tool bar button that never takes the keyboard focus, so that the canvas keeps it and its
// shortcuts go on working after a click.
Controls.ToolButton {
    focusPolicy: Qt.NoFocus
    width: Theme.toolButtonWidth !== undefined ? Theme.toolButtonWidth : implicitWidth
    height: Theme.toolButtonHeight !== undefined ? Theme.toolButtonHeight : implicitHeight
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    display: Controls.AbstractButton.IconOnly

    property string toolTipText

    Controls.ToolTip.text: toolTipText
    Controls.ToolTip.visible: hovered && toolTipText.length > 0
    Controls.ToolTip.delay: UiConstants.toolTipDelay
    Controls.ToolTip.timeout: UiConstants.toolTipTimeout
}
