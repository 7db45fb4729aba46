import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Vexlo

import "."

// Shifts the contents of every layer (or only the visible ones), previewing each distance. It is
// given a project only for layered projects.
LivePreviewDialog {
    id: root
    objectName: "moveContentsDialog"
    title: qsTr("Move layer contents")
    firstField: xSpinBox
    enabled: project !== null

    readonly property LayeredImageProject layeredProject: project as LayeredImageProject

    // The distances start at zero each time; the visible-layers choice is kept.
    onOpening: {
        xSpinBox.value = 0
        ySpinBox.value = 0
    }

    function preview() {
        layeredProject.moveContents(xSpinBox.value, ySpinBox.value, onlyVisibleCheckBox.checked)
    }

    GridLayout {
        columns: 2

        Label {
            text: qsTr("Horizontal distance")
        }

        DialogSpinBox {
            id: xSpinBox
            objectName: "moveContentsXSpinBox"
            dialog: root
            from: -10000
            to: 10000
            toolTipText: qsTr("Horizontal distance to move the contents by (in pixels)")
            onEdited: root.preview()
        }

        Label {
            text: qsTr("Vertical distance")
        }

        DialogSpinBox {
            id: ySpinBox
            objectName: "moveContentsYSpinBox"
            dialog: root
            from: -10000
            to: 10000
            toolTipText: qsTr("Vertical distance to move the contents by (in pixels)")
            onEdited: root.preview()
        }

        DialogCheckBox {
            id: onlyVisibleCheckBox
            objectName: "onlyMoveVisibleLayersCheckBox"
            dialog: root
            text: qsTr("Only move visible layers")
            toolTipText: qsTr("Only move contents of visible layers")
            checked: true
            Layout.columnSpan: 2
            onToggled: root.preview()
        }
    }
}
