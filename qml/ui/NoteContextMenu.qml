import QtQuick
import QtQuick.Controls

import Vexlo

// Offers to edit or delete the note under the pointer.
Menu {
    id: root
    objectName: "noteContextMenu"

    property ImageCanvas canvas
    property int noteIndex: -1

    onClosed: if (canvas) canvas.forceActiveFocus()

    MenuItem {
        objectName: root.objectName + "EditMenuItem"
        text: qsTr("Edit...")
        onTriggered: root.canvas.noteModificationRequested(root.noteIndex)
    }

    MenuItem {
        objectName: root.objectName + "DeleteMenuItem"
        text: qsTr("Delete")
        onTriggered: root.canvas.removeNote(root.noteIndex)
    }
}
