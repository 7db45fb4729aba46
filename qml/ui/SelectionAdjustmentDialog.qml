import QtQuick
import QtQuick.Controls

import Vexlo

import "."

// A dialog that adjusts the colours of the selection's pixels, previewed on the canvas as its
// values change: opening resets the values (through opening()) and begins the adjustment, OK keeps
// the change as part of the floating selection, and Cancel restores it.
Dialog {
    id: root
    modal: true
    dim: false
    focus: true

    property Project project
    property ImageCanvas canvas

    signal opening()

    onAboutToShow: {
        if (!project)
            return
        opening()
        canvas.beginModifyingSelectionHsl()
    }
    onAccepted: canvas.endModifyingSelectionHsl(ImageCanvas.CommitAdjustment)
    onRejected: {
        if (canvas.adjustingImage)
            canvas.endModifyingSelectionHsl(ImageCanvas.RollbackAdjustment)
    }
    onClosed: {
        if (canvas)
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
