import QtQuick
import QtQuick.Controls

import Vexlo

// Renames or deletes the right-clicked colour of the project's swatch.
Menu {
    id: root
    objectName: "swatchContextMenu"
    modal: true
    dim: false

    property Project project
    property RenameSwatchColourDialog renameSwatchColourDialog
    property Item swatchPanel
    property int rightClickedColourIndex: -1
    property string rightClickedColourName

    // Runs after the items' actions, which still need the colour.
    onClosed: {
        rightClickedColourIndex = -1
        rightClickedColourName = ""
    }

    MenuItem {
        objectName: "renameSwatchColourMenuItem"
        text: qsTr("Rename")
        onTriggered: {
            root.renameSwatchColourDialog.colourIndex = root.rightClickedColourIndex
            root.renameSwatchColourDialog.oldName = root.rightClickedColourName
            root.renameSwatchColourDialog.open()
        }
    }

    MenuItem {
        objectName: "deleteSwatchColourMenuItem"
        text: qsTr("Delete")
        onTriggered: root.project.swatch.removeColour(root.rightClickedColourIndex)
    }
}
