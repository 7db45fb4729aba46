import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Vexlo

import "."

// The layers of a layered image project, top layer first: a click chooses the current layer, the
// eye shows or hides a layer, a double click renames it, and the footer adds, moves, duplicates
// and deletes layers through the shared actions. Every change goes through the project, one undo step each.
Panel {
    id: root
    objectName: "layerPanel"
    title: qsTr("Layers")
    padding: 0

    required property Actions actions
    property LayeredImageCanvas layeredImageCanvas
    property LayeredImageProject project

    readonly property int rowHeight: 48
    // Three rows show a layer with its neighbours above and below.
    readonly property int minimumRowCount: 3

    minimumUsefulHeight: header.implicitHeight + minimumRowCount * rowHeight + footer.implicitHeight + 2 * spacing

    UiStateSerialisation {
        project: root.project
        onReadyToLoad: {
            root.expanded = root.project.uiState.value("layerPanelExpanded", true)
            layerListView.contentY = root.project.uiState.value("layerListViewContentY", 0)
        }
        onReadyToSave: {
            root.project.uiState.setValue("layerPanelExpanded", root.expanded)
            root.project.uiState.setValue("layerListViewContentY", layerListView.contentY)
        }
    }

    // The list shows a new layer, however it was added.
    Connections {
        target: root.actions.addNewLayer
        function onTriggered() { layerListView.positionViewAtIndex(root.project.currentLayerIndex, ListView.Contain) }
    }

    ButtonGroup {
        id: layerPanelButtonGroup
        objectName: "layerPanelButtonGroup"
    }

    contentItem: ColumnLayout {
        visible: root.expanded
        spacing: 0

        ListView {
            id: layerListView
            objectName: "layerListView"
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            visible: root.project !== null && root.project.loaded
            Layout.fillWidth: true
            Layout.fillHeight: true
            // The panel asks for room for every row; the panel column decides how much it gets.
            Layout.preferredHeight: count * root.rowHeight
            ScrollBar.vertical: ScrollBar {}
            // The list follows the current layer only when asked (see the new layer button).
            highlightFollowsCurrentItem: false
            currentIndex: root.project ? root.project.currentLayerIndex : -1

            model: LayerModel {
                layeredImageProject: root.project
            }

            delegate: LayerDelegate {
                width: layerListView.width
                height: root.rowHeight
                project: root.project
                canvas: root.layeredImageCanvas
                ButtonGroup.group: layerPanelButtonGroup
            }
        }

        // Keeps the separator at the bottom while the list shows nothing.
        Item {
            visible: !layerListView.visible || layerListView.count === 0
            Layout.fillHeight: true
        }
    }

    footer: ColumnLayout {
        visible: root.expanded
        spacing: 0

        VerticalSeparator {
            padding: 6
            Layout.fillWidth: true
        }

        RowLayout {
            spacing: 0
            Layout.fillWidth: true

            RowActionButton {
                objectName: "newLayerButton"
                action: root.actions.addNewLayer
                text: "+"
                ToolTip.text: qsTr("Add a new layer")
                Layout.leftMargin: 6
            }

            RowActionButton {
                objectName: "moveLayerDownButton"
                action: root.actions.moveLayerDown
                text: "\uf107"
                font.family: "FontAwesome"
                ToolTip.text: qsTr("Move the current layer down")
            }

            RowActionButton {
                objectName: "moveLayerUpButton"
                action: root.actions.moveLayerUp
                text: "\uf106"
                font.family: "FontAwesome"
                ToolTip.text: qsTr("Move the current layer up")
            }

            RowActionButton {
                objectName: "duplicateLayerButton"
                action: root.actions.duplicateLayer
                text: "\uf24d"
                font.family: "FontAwesome"
                ToolTip.text: qsTr("Duplicate the current layer")
            }

            Item {
                Layout.fillWidth: true
            }

            RowActionButton {
                objectName: "deleteLayerButton"
                action: root.actions.deleteLayer
                text: "\uf1f8"
                font.family: "FontAwesome"
                ToolTip.text: qsTr("Delete the current layer")
            }
        }
    }
}
