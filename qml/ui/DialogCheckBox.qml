import QtQuick
import QtQuick.Controls

import "."

// A check box of a dialog: it shows its tool tip while hovered and accepts the dialog on Return.
CheckBox {
    id: root

    required property Dialog dialog
    property string toolTipText

    ToolTip.text: toolTipText
    ToolTip.visible: hovered && toolTipText.length > 0
    ToolTip.delay: UiConstants.toolTipDelay
    ToolTip.timeout: UiConstants.toolTipTimeout

    Keys.onReturnPressed: dialog.accept()
    Keys.onEnterPressed: dialog.accept()
}
