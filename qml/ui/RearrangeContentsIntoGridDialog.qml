import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Vexlo

import "."

// Rearranges the image into a grid of cells, previewing each change. The last accepted values are
// kept in the project's view state, so that they come back with the project.
LivePreviewDialog {
    id: root
    objectName: "rearrangeContentsIntoGridDialog"
    title: qsTr("Rearrange contents into a grid")
    firstField: cellWidthSpinBox
    restoresCanvasFocus: true

    readonly property var stateKeys: ["rearrangeContentsDialogCellWidth", "rearrangeContentsDialogCellHeight",
        "rearrangeContentsDialogColumns", "rearrangeContentsDialogRows"]
    readonly property var spinBoxes: [cellWidthSpinBox, cellHeightSpinBox, columnsSpinBox, rowsSpinBox]

    function fillFields() {
        if (project.uiState.contains(stateKeys[0])) {
            for (let i = 0; i < stateKeys.length; ++i)
                spinBoxes[i].value = project.uiState.value(stateKeys[i])
        } else {
            cellWidthSpinBox.value = Math.floor(project.size.width / 2)
            cellHeightSpinBox.value = Math.floor(project.size.height / 2)
            columnsSpinBox.value = 2
            rowsSpinBox.value = 2
        }
    }

    onOpening: fillFields()

    // Stored once the preview has been committed.
    onAccepted: {
        for (let i = 0; i < stateKeys.length; ++i)
            project.uiState.setValue(stateKeys[i], spinBoxes[i].value)
    }

    // Image and layered image projects each have their own rearrangement.
    function preview() {
        const layeredProject = project as LayeredImageProject
        if (layeredProject)
            layeredProject.rearrangeContentsIntoGrid(cellWidthSpinBox.value, cellHeightSpinBox.value, columnsSpinBox.value, rowsSpinBox.value)
        else
            (project as ImageProject).rearrangeContentsIntoGrid(cellWidthSpinBox.value, cellHeightSpinBox.value, columnsSpinBox.value, rowsSpinBox.value)
    }

    // Shows the values of whichever project becomes current.
    readonly property UiStateSerialisation uiStateSerialisation: UiStateSerialisation {
        project: root.project
        onReadyToLoad: root.fillFields()
    }

    GridLayout {
        columns: 2

        Label {
            text: qsTr("Cell width")
        }

        DialogSpinBox {
            id: cellWidthSpinBox
            objectName: "cellWidthSpinBox"
            dialog: root
            from: 1
            to: 1024
            toolTipText: qsTr("Cell width in pixels")
            onEdited: root.preview()
        }

        Label {
            text: qsTr("Cell height")
        }

        DialogSpinBox {
            id: cellHeightSpinBox
            objectName: "cellHeightSpinBox"
            dialog: root
            from: 1
            to: 1024
            toolTipText: qsTr("Cell height in pixels")
            onEdited: root.preview()
        }

        Label {
            text: qsTr("Columns")
        }

        DialogSpinBox {
            id: columnsSpinBox
            objectName: "columnsSpinBox"
            dialog: root
            from: 1
            to: 1024
            toolTipText: qsTr("Number of columns in the grid")
            onEdited: root.preview()
        }

        Label {
            text: qsTr("Rows")
        }

        DialogSpinBox {
            id: rowsSpinBox
            objectName: "rowsSpinBox"
            dialog: root
            from: 1
            to: 1024
            toolTipText: qsTr("Number of rows in the grid")
            onEdited: root.preview()
        }
    }
}
