import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Vexlo

// Adds a grid of guides at the spacings given; the last spacings accepted are kept with the
// project and proposed again.
Dialog {
    id: root
    objectName: "addGuidesDialog"
    title: qsTr("Add guides")
    modal: true
    dim: false
    focus: true

    property Project project
    property ImageCanvas canvas

    readonly property string horizontalSpacingKey: "addGuidesDialogHorizontalSpacing"
    readonly property string verticalSpacingKey: "addGuidesDialogVerticalSpacing"

    function fillFields() {
        if (!project)
            return
        const hasSpacings = project.uiState.contains(horizontalSpacingKey)
        horizontalSpacingSpinBox.value = hasSpacings ? project.uiState.value(horizontalSpacingKey) : 32
        verticalSpacingSpinBox.value = hasSpacings ? project.uiState.value(verticalSpacingKey) : 32
    }

    // Moving the focus away commits a value still being typed.
    function acceptTypedValues() {
        okButton.forceActiveFocus()
        accept()
    }

    onAboutToShow: fillFields()
    onOpened: horizontalSpacingSpinBox.contentItem.forceActiveFocus()
    onClosed: if (canvas) canvas.forceActiveFocus()

    onAccepted: {
        canvas.addNewGuides(horizontalSpacingSpinBox.value, verticalSpacingSpinBox.value)
        project.uiState.setValue(horizontalSpacingKey, horizontalSpacingSpinBox.value)
        project.uiState.setValue(verticalSpacingKey, verticalSpacingSpinBox.value)
    }

    GridLayout {
        columns: 2

        Label {
            text: qsTr("Horizontal spacing")
        }
        NumberSpinBox {
            id: horizontalSpacingSpinBox
            objectName: "addGuidesHorizontalSpacingSpinBox"
            from: 1
            to: 10000
            editable: true
            ToolTip.text: qsTr("Horizontal spacing between guides")
            ToolTip.visible: hovered
            ToolTip.delay: UiConstants.toolTipDelay
            Keys.onReturnPressed: root.acceptTypedValues()
        }

        Label {
            text: qsTr("Vertical spacing")
        }
        NumberSpinBox {
            id: verticalSpacingSpinBox
            objectName: "addGuidesVerticalSpacingSpinBox"
            from: 1
            to: 10000
            editable: true
            ToolTip.text: qsTr("Vertical spacing between guides")
            ToolTip.visible: hovered
            ToolTip.delay: UiConstants.toolTipDelay
            Keys.onReturnPressed: root.acceptTypedValues()
        }
    }

    footer: DialogButtonBox {
        DialogButton {
            id: okButton
            objectName: "addGuidesDialogOkButton"
            text: qsTr("OK")
            // Taking the focus commits a value still being typed into a spin box.
            focusPolicy: Qt.StrongFocus
            onPressed: forceActiveFocus()
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        DialogButton {
            objectName: "addGuidesDialogCancelButton"
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}
