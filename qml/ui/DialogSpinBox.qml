import QtQuick
import QtQuick.Controls

import "."

// An editable spin box of a dialog: it steps by one, reports each value as it is typed (edited(),
// for changes by the user only), shows its tool tip while hovered and accepts the dialog on Return.
NumberSpinBox {
    id: root
    editable: true
    stepSize: 1

    required property Dialog dialog
    property string toolTipText

    signal edited()

    onValueModified: edited()

    // Each typed text that reads as a number becomes the value at once, within the range.
    Connections {
        target: root.contentItem
        ignoreUnknownSignals: true

        function onTextEdited() {
            const typed = root.valueFromText(root.contentItem.text, root.locale)
            if (isNaN(typed))
                return
            root.value = Math.max(root.from, Math.min(root.to, typed))
            root.edited()
        }
    }

    ToolTip.text: toolTipText
    ToolTip.visible: hovered && toolTipText.length > 0
    ToolTip.delay: UiConstants.toolTipDelay
    ToolTip.timeout: UiConstants.toolTipTimeout

    Keys.onReturnPressed: dialog.accept()
    Keys.onEnterPressed: dialog.accept()
}
