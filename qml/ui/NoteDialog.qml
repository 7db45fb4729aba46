import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Vexlo

// Creates a note at a position, or edits a note's text and position.
Dialog {
    id: root
    objectName: "noteDialog"
    title: currentAction === NoteDialog.Create ? qsTr("Create note") : qsTr("Edit note")
    modal: true
    dim: false
    focus: true
    width: Math.max(implicitWidth, 300)

    enum NoteAction {
        Create,
        Modify
    }

    property Project project
    property ImageCanvas canvas
    property int currentAction: NoteDialog.Create
    property int newNoteX
    property int newNoteY
    property int modifyingNoteIndex: -1
    // An empty field counts as 0.
    readonly property int editedNoteX: parseInt(xTextField.text, 10) || 0
    readonly property int editedNoteY: parseInt(yTextField.text, 10) || 0

    onAboutToShow: {
        if (currentAction === NoteDialog.Create) {
            textField.text = ""
            xTextField.text = newNoteX
            yTextField.text = newNoteY
        } else {
            textField.text = project.noteTextAtIndex(modifyingNoteIndex)
            const position = project.notePositionAtIndex(modifyingNoteIndex)
            xTextField.text = position.x
            yTextField.text = position.y
        }
    }
    onOpened: textField.forceActiveFocus()
    onClosed: if (canvas) canvas.forceActiveFocus()

    onAccepted: {
        const position = Qt.point(editedNoteX, editedNoteY)
        if (currentAction === NoteDialog.Create)
            canvas.addNote(position, textField.text)
        else
            canvas.modifyNote(modifyingNoteIndex, position, textField.text)
    }

    GridLayout {
        columns: 2
        rowSpacing: 4
        width: parent.width

        Label {
            text: qsTr("Text")
        }
        TextField {
            id: textField
            objectName: root.objectName + "TextField"
            maximumLength: 256
            Layout.fillWidth: true
            onAccepted: root.accept()
        }

        Label {
            text: qsTr("X")
        }
        TextField {
            id: xTextField
            objectName: root.objectName + "XTextField"
            selectByMouse: true
            validator: IntValidator {
                bottom: 0
                top: root.project ? root.project.size.width - 100 : 1
            }
            Layout.fillWidth: true
            onAccepted: root.accept()
        }

        Label {
            text: qsTr("Y")
        }
        TextField {
            id: yTextField
            objectName: root.objectName + "YTextField"
            selectByMouse: true
            validator: IntValidator {
                bottom: 0
                top: root.project ? root.project.size.height - 20 : 1
            }
            Layout.fillWidth: true
            onAccepted: root.accept()
        }
    }

    footer: DialogButtonBox {
        DialogButton {
            objectName: "noteDialogOkButton"
            text: root.currentAction === NoteDialog.Create ? qsTr("Create") : qsTr("Modify")
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        DialogButton {
            objectName: "noteDialogCancelButton"
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}
