import QtQuick
import QtQuick.Controls

import Vexlo

import "."

// The panel of the pen colours.
Panel {
    id: root
    objectName: "colourPanel"
    title: qsTr("Colour")
    clip: true
    padding: 16
    topPadding: 0

    property ImageCanvas canvas
    property Project project

    minimumUsefulHeight: header.implicitHeight + hslSimplePicker.minimumUsefulHeight + bottomPadding
    maximumExpandedHeight: implicitHeight

    UiStateSerialisation {
        project: root.project
        onReadyToLoad: root.expanded = root.project.uiState.value("colourPanelExpanded", true)
        onReadyToSave: root.project.uiState.setValue("colourPanelExpanded", root.expanded)
    }

    contentItem: Flickable {
        objectName: root.objectName + "Flickable"
        visible: root.expanded
        implicitWidth: hslSimplePicker.implicitWidth
        implicitHeight: hslSimplePicker.implicitHeight
        contentWidth: hslSimplePicker.implicitWidth
        contentHeight: hslSimplePicker.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        HslSimplePicker {
            id: hslSimplePicker
            canvas: root.canvas
            project: root.project
        }
    }
}
