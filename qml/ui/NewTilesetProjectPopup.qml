import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.platform as Platform

import Vexlo

// The settings of a new tileset project: a new tileset image of a number of tiles, or an existing
// image that the tile size divides.
Dialog {
    id: root
    objectName: "newTilesetProjectPopup"
    title: qsTr("New Tileset Project")
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 20
    contentWidth: 400

    readonly property bool usingExistingTileset: useExistingTilesetCheckBox.checked
    readonly property bool validExistingFile: usingExistingTileset && validator.fileValid
    readonly property bool validExistingFileOrNew: !usingExistingTileset || validExistingFile
    readonly property bool allValid: !usingExistingTileset
        || (validExistingFile && validator.tileWidthValid && validator.tileHeightValid)

    readonly property url tilesetPath: usingExistingTileset ? tilesetPathTextField.text : ""
    readonly property int tileWidth: tileWidthSpinBox.value
    readonly property int tileHeight: tileHeightSpinBox.value
    readonly property int tilesetTilesWide: usingExistingTileset ? validator.calculatedTilesWide : tilesWideSpinBox.value
    readonly property int tilesetTilesHigh: usingExistingTileset ? validator.calculatedTilesHigh : tilesHighSpinBox.value
    readonly property int canvasTilesWide: 10
    readonly property int canvasTilesHigh: 10
    readonly property bool transparentBackground: transparentBackgroundCheckBox.checked

    function acceptIfValid() {
        if (allValid)
            accept()
    }

    onAboutToShow: {
        useExistingTilesetCheckBox.checked = false
        tilesetPathTextField.text = ""
        tileWidthSpinBox.value = 32
        tileHeightSpinBox.value = 32
        tilesWideSpinBox.value = 10
        tilesHighSpinBox.value = 10
        transparentBackgroundCheckBox.checked = true
        useExistingTilesetCheckBox.forceActiveFocus()
    }

    NewProjectValidator {
        id: validator
        objectName: "newProjectValidator"
        url: tilesetPathTextField.text
        tileWidth: tileWidthSpinBox.value
        tileHeight: tileHeightSpinBox.value
    }

    Platform.FileDialog {
        id: tilesetFileDialog
        objectName: "tilesetFileDialog"
        fileMode: Platform.FileDialog.OpenFile
        onAccepted: {
            tilesetPathTextField.text = file
            okButton.forceActiveFocus()
        }
    }

    GridLayout {
        anchors.fill: parent
        columns: 3
        columnSpacing: 10

        CheckBox {
            id: useExistingTilesetCheckBox
            objectName: "useExistingTilesetCheckBox"
            text: qsTr("Use existing tileset")
            Layout.columnSpan: 3
            Layout.fillWidth: true
        }

        RowLayout {
            enabled: root.usingExistingTileset
            Label {
                text: qsTr("Tileset")
            }
            ErrorLabel {
                objectName: "invalidFileIcon"
                errorMessage: validator.fileErrorMessage
                opacity: validator.fileValid ? 0 : 1
            }
        }

        TextField {
            id: tilesetPathTextField
            objectName: "tilesetPathTextField"
            enabled: root.usingExistingTileset
            Layout.fillWidth: true
            onAccepted: root.acceptIfValid()
        }

        Button {
            objectName: "chooseTilesetPathButton"
            text: "..."
            enabled: root.usingExistingTileset
            ToolTip.text: qsTr("Click to choose the path to a tileset image")
            ToolTip.visible: hovered
            ToolTip.delay: UiConstants.toolTipDelay
            onClicked: tilesetFileDialog.open()
        }

        RowLayout {
            Label {
                text: qsTr("Tile Width")
            }
            ErrorLabel {
                objectName: "invalidTileWidthIcon"
                errorMessage: validator.tileWidthErrorMessage
                opacity: root.validExistingFile && !validator.tileWidthValid ? 1 : 0
            }
        }

        NumberSpinBox {
            id: tileWidthSpinBox
            objectName: "tileWidthSpinBox"
            value: 32
            from: 1
            editable: true
            enabled: root.validExistingFileOrNew
            Layout.columnSpan: 2
            Layout.fillWidth: true
            ToolTip.text: qsTr("How wide each tile is in pixels")
            ToolTip.visible: hovered
            ToolTip.delay: UiConstants.toolTipDelay
            Keys.onReturnPressed: root.acceptIfValid()
        }

        RowLayout {
            Label {
                text: qsTr("Tile Height")
            }
            ErrorLabel {
                objectName: "invalidTileHeightIcon"
                errorMessage: validator.tileHeightErrorMessage
                opacity: root.validExistingFile && !validator.tileHeightValid ? 1 : 0
            }
        }

        NumberSpinBox {
            id: tileHeightSpinBox
            objectName: "tileHeightSpinBox"
            value: 32
            from: 1
            editable: true
            enabled: root.validExistingFileOrNew
            Layout.columnSpan: 2
            Layout.fillWidth: true
            ToolTip.text: qsTr("How high each tile is in pixels")
            ToolTip.visible: hovered
            ToolTip.delay: UiConstants.toolTipDelay
            Keys.onReturnPressed: root.acceptIfValid()
        }

        Label {
            text: qsTr("Tiles Wide")
        }

        NumberSpinBox {
            id: tilesWideSpinBox
            objectName: "tilesWideSpinBox"
            value: 10
            from: 1
            to: 10000
            editable: true
            enabled: !root.usingExistingTileset
            Layout.columnSpan: 2
            Layout.fillWidth: true
            ToolTip.text: qsTr("How many tiles should be displayed horizontally")
            ToolTip.visible: hovered
            ToolTip.delay: UiConstants.toolTipDelay
            Keys.onReturnPressed: root.acceptIfValid()
        }

        Label {
            text: qsTr("Tiles High")
        }

        NumberSpinBox {
            id: tilesHighSpinBox
            objectName: "tilesHighSpinBox"
            value: 10
            from: 1
            to: 10000
            editable: true
            enabled: !root.usingExistingTileset
            Layout.columnSpan: 2
            Layout.fillWidth: true
            ToolTip.text: qsTr("How many tiles should be displayed vertically")
            ToolTip.visible: hovered
            ToolTip.delay: UiConstants.toolTipDelay
            Keys.onReturnPressed: root.acceptIfValid()
        }

        CheckBox {
            id: transparentBackgroundCheckBox
            objectName: "transparentBackgroundCheckBox"
            checked: true
            text: qsTr("Transparent Background")
            enabled: !root.usingExistingTileset
            Layout.columnSpan: 3
        }

        Label {
            text: qsTr("Preview")
            enabled: validator.fileValid
            Layout.columnSpan: 3
        }

        // The tileset the dialog would create, or the chosen image, with the tiles marked.
        Frame {
            objectName: "tilesetPreviewFrame"
            enabled: root.validExistingFileOrNew
            padding: 0
            Layout.columnSpan: 3
            Layout.fillWidth: true
            Layout.preferredHeight: 128

            Flickable {
                id: previewFlickable
                objectName: "tilesetPreviewFlickable"
                anchors.fill: parent
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                contentWidth: root.usingExistingTileset ? existingTilesetPreview.implicitWidth : newTilesetPreview.width
                contentHeight: root.usingExistingTileset ? existingTilesetPreview.implicitHeight : newTilesetPreview.height

                ScrollBar.horizontal: ScrollBar {}
                ScrollBar.vertical: ScrollBar {}

                Rectangle {
                    id: newTilesetPreview
                    objectName: "newTilesetPreview"
                    width: root.tilesetTilesWide * root.tileWidth
                    height: root.tilesetTilesHigh * root.tileHeight
                    color: root.transparentBackground ? "transparent" : "white"
                    visible: !root.usingExistingTileset
                }

                Image {
                    id: existingTilesetPreview
                    objectName: "existingTilesetPreview"
                    // The validator's own URL, so that only a file it found good is read.
                    source: root.validExistingFile ? validator.url : ""
                    cache: false
                    smooth: false
                    visible: root.usingExistingTileset
                }
            }

            // Over the view rather than in it, so that a grid of many tiles is no larger than the
            // view; the scroll position places it.
            TileGrid {
                objectName: "tilesetPreviewTileGrid"
                anchors.fill: previewFlickable
                visible: !root.usingExistingTileset || root.allValid
                origin: Qt.point(-Math.round(previewFlickable.contentX), -Math.round(previewFlickable.contentY))
                tileWidth: root.tileWidth
                tileHeight: root.tileHeight
                tilesWide: root.tilesetTilesWide
                tilesHigh: root.tilesetTilesHigh
            }
        }
    }

    footer: DialogButtonBox {
        DialogButton {
            id: okButton
            objectName: "newTilesetProjectOkButton"
            text: qsTr("OK")
            enabled: root.allValid
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        DialogButton {
            objectName: "newTilesetProjectCancelButton"
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}
