import QtQuick
import QtQuick.Controls

import Vexlo

import "."

// Asks for the new name of a swatch colour.
Dialog {
    id: root
    objectName: "renameSwatchColourDialog"
    title: qsTr("Rename swatch colour")
    modal: true
    dim: false
    focus: true
    standardButtons: Dialog.Ok | Dialog.Cancel

    property Project project
    property string oldName
    property int colourIndex: -1

    onAboutToShow: {
        swatchNameTextField.text = oldName
        swatchNameTextField.selectAll()
        swatchNameTextField.forceActiveFocus()
    }
    onAccepted: project.swatch.renameColour(colourIndex, swatchNameTextField.text)

    TextField {
        id: swatchNameTextField
        objectName: "swatchNameTextField"
        width: root.availableWidth
        onAccepted: root.accept()
    }
}
