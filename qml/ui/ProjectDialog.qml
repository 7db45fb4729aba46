import QtQuick
import QtQuick.Controls

import Vexlo

// A modal dialog about the current project, centred over the window without dimming it, with "OK"
// and "Cancel" in its footer, named after the dialog. Cancel, Escape and a press outside reject it.
Dialog {
    id: root
    modal: true
    dim: false
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    property Project project
    property ImageCanvas canvas
    // Whether the canvas gets the keyboard focus back when the dialog closes.
    property bool restoresCanvasFocus: false
    // The spin box whose text has the focus once the dialog is open.
    property SpinBox firstField

    // Typing replaces the first field's text at once.
    function focusFirstField() {
        if (!project || !firstField)
            return
        firstField.contentItem.forceActiveFocus()
        const text = firstField.contentItem as TextInput
        if (text)
            text.selectAll()
    }

    onOpened: focusFirstField()

    // The menu that opened the dialog gives the canvas the focus back as it closes: take it back.
    Connections {
        target: root.canvas
        function onActiveFocusChanged() {
            if (root.opened && root.canvas.activeFocus)
                root.focusFirstField()
        }
    }

    onClosed: {
        if (restoresCanvasFocus && canvas)
            canvas.forceActiveFocus()
    }

    footer: DialogButtonBox {
        DialogButton {
            objectName: root.objectName + "OkButton"
            text: qsTr("OK")
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        DialogButton {
            objectName: root.objectName + "CancelButton"
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}
