import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Vexlo

import "."

// A row of the layer panel: the layer's visibility, its thumbnail and its name, which a double
// click lets the user edit. Return or leaving the field renames the layer (one undo step, and none
// when the name stays); Escape keeps the old name.
EditableDelegate {
    id: root
    objectName: imageLayer ? imageLayer.name : ""
    checked: project !== null && project.currentLayerIndex === index

    required property int index
    required property var model
    // The row's ImageLayer, with its name and visibility ("layer" names the item's own layer).
    readonly property var imageLayer: model.layer
    property LayeredImageProject project
    property Item canvas

    textField.objectName: "layerNameTextField"
    textField.text: imageLayer ? imageLayer.name : ""

    // The canvas takes the keyboard back, which also ends a rename in progress in another row.
    onClicked: {
        project.currentLayerIndex = index
        focusCanvas()
    }

    // Renames once: after Return the field loses the focus with the name already taken.
    function commitName() {
        if (project && imageLayer && textField.text.length > 0)
            project.setLayerName(index, textField.text)
        restoreName()
    }

    // Shows the layer's name again, following it from now on.
    function restoreName() {
        textField.text = Qt.binding(() => root.imageLayer ? root.imageLayer.name : "")
    }

    function focusCanvas() {
        if (canvas)
            canvas.forceActiveFocus()
    }

    Connections {
        target: root.textField

        function onAccepted() {
            root.commitName()
            root.focusCanvas()
        }

        function onActiveFocusChanged() {
            if (!root.textField.activeFocus)
                root.commitName()
        }
    }

    onEditingCancelled: {
        root.restoreName()
        root.focusCanvas()
    }

    leftSectionLayout.data: [
        Button {
            objectName: "layerVisibilityCheckBox"
            checkable: true
            checked: root.imageLayer ? root.imageLayer.visible : false
            focusPolicy: Qt.NoFocus
            flat: true
            padding: 10
            leftPadding: 16
            rightPadding: 4
            text: checked ? "\uf06e" : "\uf070"
            font.family: "FontAwesome"
            Layout.fillHeight: true
            onClicked: root.project.setLayerVisible(root.index, checked)
        },
        LayerThumbnailItem {
            objectName: "layerThumbnail"
            project: root.project
            imageLayer: root.imageLayer
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            Layout.rightMargin: 4
        }
    ]
}
