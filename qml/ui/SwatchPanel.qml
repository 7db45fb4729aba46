import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.platform as Platform

import Vexlo

import "."

// The project's swatch as a grid of colours, and above it, when the option is on, the colours
// found in the image.
Panel {
    id: root
    objectName: "swatchesPanel"
    title: qsTr("Swatches")
    padding: 0
    bottomPadding: 6
    settingsPopup: swatchSettingsContextMenu

    property ImageCanvas canvas
    property Project project

    // A row of colours, which leaves the panels below their room in a window 800 pixels high; an
    // empty swatch needs no room until a colour is added.
    readonly property real minimumGridHeight: swatchGridView.count > 0 ? swatchGridView.minimumUsefulHeight : 0

    minimumUsefulHeight: header.height + minimumGridHeight + footer.height + bottomPadding
    // Room for the automatic swatch and the colours, up to 100 pixels: an empty swatch leaves the
    // other panels the space.
    readonly property real preferredHeight: minimumUsefulHeight - minimumGridHeight
        + (autoSwatchRow.visible ? autoSwatchRow.Layout.preferredHeight + autoSwatchSeparator.height : 0)
        + Math.min(100, Math.max(minimumGridHeight, swatchGridView.contentHeight))

    // The panel's menu and file dialogs give the keyboard back to the canvas when they close, so
    // that the canvas's shortcuts keep working.
    // A file dialog is a window of its own: the main window takes the keyboard back as well.
    function focusCanvas() {
        if (!root.canvas)
            return
        if (root.Window.window)
            root.Window.window.requestActivate()
        root.canvas.forceActiveFocus()
    }

    UiStateSerialisation {
        project: root.project
        onReadyToLoad: root.expanded = root.project.uiState.value("swatchPanelExpanded", true)
        onReadyToSave: root.project.uiState.setValue("swatchPanelExpanded", root.expanded)
    }

    SwatchSettingsContextMenu {
        id: swatchSettingsContextMenu
        y: root.settingsPopupToolButton.y + root.settingsPopupToolButton.height
        x: root.settingsPopupToolButton.x
        parent: root.settingsPopupToolButton.parent
        importDialog: importSwatchDialog
        exportDialog: exportSwatchDialog
        onClosed: root.focusCanvas()
    }

    Platform.FileDialog {
        id: importSwatchDialog
        objectName: "importSwatchDialog"
        fileMode: Platform.FileDialog.OpenFile
        defaultSuffix: "json"
        onAccepted: root.project.importSwatch(swatchSettingsContextMenu.importFormat, file)
        onVisibleChanged: {
            if (!visible)
                root.focusCanvas()
        }
    }

    Platform.FileDialog {
        id: exportSwatchDialog
        objectName: "exportSwatchDialog"
        fileMode: Platform.FileDialog.SaveFile
        nameFilters: [qsTr("JSON files (*.json)")]
        defaultSuffix: "json"
        onAccepted: root.project.exportSwatch(file)
        onVisibleChanged: {
            if (!visible)
                root.focusCanvas()
        }
    }

    RenameSwatchColourDialog {
        id: renameSwatchColourDialog
        parent: Overlay.overlay
        anchors.centerIn: parent
        project: root.project
    }

    SwatchContextMenu {
        id: swatchContextMenu
        project: root.project
        renameSwatchColourDialog: renameSwatchColourDialog
        swatchPanel: root
    }

    contentItem: ColumnLayout {
        visible: root.expanded
        spacing: 0

        Loader {
            id: autoSwatchRow
            objectName: "autoSwatchRowLayout"
            active: settings.autoSwatchEnabled
            visible: active
            Layout.leftMargin: 16
            Layout.fillWidth: true
            Layout.preferredHeight: 100

            sourceComponent: AutoSwatchRow {
                canvas: root.canvas
                project: root.project
            }
        }

        VerticalSeparator {
            id: autoSwatchSeparator
            visible: settings.autoSwatchEnabled
            leftPadding: 12
            rightPadding: 12
            Layout.fillWidth: true
        }

        RowLayout {
            objectName: "swatchRowLayout"
            spacing: 0
            Layout.leftMargin: 16
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 100

            SwatchGridView {
                id: swatchGridView
                objectName: "swatchGridView"
                project: root.project
                canvas: root.canvas
                swatchContextMenu: swatchContextMenu
                Layout.fillWidth: true
                Layout.fillHeight: true
                ScrollBar.vertical: swatchScrollBar
                model: SwatchModel {
                    objectName: "swatchModel"
                    swatch: root.project ? root.project.swatch : null
                }
            }

            ScrollBar {
                id: swatchScrollBar
                Layout.fillHeight: true
            }
        }
    }

    footer: ColumnLayout {
        visible: root.expanded
        spacing: 0

        VerticalSeparator {
            Layout.fillWidth: true
        }

        RowLayout {
            Button {
                objectName: "newSwatchColourButton"
                text: "+"
                flat: true
                focusPolicy: Qt.NoFocus
                implicitWidth: implicitHeight
                Layout.leftMargin: 6
                enabled: root.project !== null && root.canvas !== null
                onClicked: root.project.swatch.addColour("", root.canvas.penForegroundColour)

                ToolTip.text: qsTr("New swatch colour")
                ToolTip.visible: hovered
                ToolTip.delay: UiConstants.toolTipDelay
                ToolTip.timeout: UiConstants.toolTipTimeout
            }
        }
    }
}
