import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Vexlo

import "."

// Pastes the layers copied across layers into the same layers at a position, previewing each
// change. It is given a project only for layered projects, and opens only through openOrError(),
// which refuses when the number of layers differs from the number copied.
LivePreviewDialog {
    id: root
    objectName: "pasteAcrossLayersDialog"
    title: qsTr("Paste across layers")
    firstField: xSpinBox
    restoresCanvasFocus: true

    readonly property LayeredImageProject layeredProject: project as LayeredImageProject
    property ErrorPopup errorPopup

    function openOrError() {
        if (!layeredProject)
            return
        if (Clipboard.copiedLayerCount !== layeredProject.layerCount) {
            errorPopup.showError(qsTr("Number of layers in clipboard (%1) doesn't match the current number of layers (%2).\n\n")
                .arg(Clipboard.copiedLayerCount).arg(layeredProject.layerCount)
                + qsTr("Please Copy Across Layers again without adding or removing layers until the Paste Across Layers is complete."))
            return
        }
        open()
    }

    // A floating selection is settled first, so that the paste starts from the image as shown.
    onOpening: {
        if (canvas)
            canvas.finaliseSelection()
        xSpinBox.value = 0
        ySpinBox.value = 0
        onlyVisibleCheckBox.checked = true
    }

    function preview() {
        layeredProject.pasteAcrossLayers(xSpinBox.value, ySpinBox.value, onlyVisibleCheckBox.checked)
    }

    GridLayout {
        columns: 2

        Label {
            text: qsTr("Paste X position")
        }

        DialogSpinBox {
            id: xSpinBox
            objectName: "pasteXSpinBox"
            dialog: root
            from: root.project ? -root.project.size.width : 0
            to: root.project ? root.project.size.width - 1 : 1
            toolTipText: qsTr("The X coordinate at which to paste")
            onEdited: root.preview()
        }

        Label {
            text: qsTr("Paste Y position")
        }

        DialogSpinBox {
            id: ySpinBox
            objectName: "pasteYSpinBox"
            dialog: root
            from: root.project ? -root.project.size.height : 0
            to: root.project ? root.project.size.height - 1 : 1
            toolTipText: qsTr("The Y coordinate at which to paste")
            onEdited: root.preview()
        }

        DialogCheckBox {
            id: onlyVisibleCheckBox
            objectName: "onlyPasteIntoVisibleLayersCheckBox"
            dialog: root
            text: qsTr("Only paste into visible layers")
            toolTipText: qsTr("Only paste into layers which are currently visible")
            Layout.columnSpan: 2
            onToggled: root.preview()
        }
    }
}
