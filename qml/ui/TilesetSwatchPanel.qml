import QtQuick
import QtQuick.Controls

import Vexlo

// The tileset image of a tileset project: a click picks the tile cut from there as the tile
// canvas's pen tile; the context menu of a tile rotates it, or duplicates it onto the tile that is
// clicked next (Escape cancels).
Pane {
    id: root
    objectName: "tilesetSwatchPanel"
    padding: 0

    property TileCanvas tileCanvas
    property TilesetProject project

    readonly property Tileset tileset: project ? project.tileset : null
    readonly property int penTileId: tileCanvas && tileCanvas.penTile ? tileCanvas.penTile.id : -1
    // The tile whose context menu was opened, and whether it waits to be duplicated.
    property Tile rightClickedTile: null
    property bool duplicating: false
    // Counts the tileset's changes, so that the image is asked for again after each.
    property int imageRevision: 0

    function cancelAction() {
        rightClickedTile = null
        duplicating = false
    }

    Connections {
        target: root.tileset
        function onImageChanged() { ++root.imageRevision }
    }

    Keys.onEscapePressed: cancelAction()

    Flickable {
        id: flickable
        objectName: "tilesetSwatchFlickable"
        anchors.fill: parent
        contentWidth: tilesetImage.implicitWidth
        contentHeight: tilesetImage.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        visible: root.project !== null && root.project.loaded

        ScrollBar.horizontal: ScrollBar {}
        ScrollBar.vertical: ScrollBar {}

        // Transparent tiles show the checker behind them, as on the canvas.
        Image {
            width: tilesetImage.implicitWidth
            height: tilesetImage.implicitHeight
            source: "qrc:/images/checker.png"
            fillMode: Image.Tile
        }

        Image {
            id: tilesetImage
            objectName: "tilesetSwatchImage"
            source: root.tileset ? "image://project/tileset-" + root.imageRevision : ""
            cache: false
            smooth: false

            Rectangle {
                objectName: "penTileHighlight"
                visible: root.tileCanvas !== null && root.tileCanvas.penTile !== null
                x: visible ? root.tileCanvas.penTile.sourceRect.x : 0
                y: visible ? root.tileCanvas.penTile.sourceRect.y : 0
                width: visible ? root.tileCanvas.penTile.sourceRect.width : 0
                height: visible ? root.tileCanvas.penTile.sourceRect.height : 0
                color: "transparent"
                border.color: Theme.focusColour
                border.width: 2
            }
        }

        MouseArea {
            objectName: "tilesetSwatchMouseArea"
            width: tilesetImage.implicitWidth
            height: tilesetImage.implicitHeight
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            cursorShape: root.duplicating ? Qt.CrossCursor : Qt.ArrowCursor

            onClicked: mouse => {
                const tile = root.project.tilesetTileAt(mouse.x, mouse.y)
                if (mouse.button === Qt.RightButton) {
                    if (!tile)
                        return
                    root.rightClickedTile = tile
                    tileContextMenu.popup()
                } else if (root.duplicating) {
                    if (tile)
                        root.project.duplicateTile(root.rightClickedTile, tile.sourceRect.x, tile.sourceRect.y)
                    root.cancelAction()
                } else if (tile && root.tileCanvas) {
                    root.tileCanvas.penTile = tile
                }
            }
        }
    }

    Menu {
        id: tileContextMenu
        objectName: "tilesetContextMenu"

        onClosed: {
            if (!root.duplicating)
                root.rightClickedTile = null
        }

        MenuItem {
            objectName: "duplicateTileMenuItem"
            text: qsTr("Duplicate")
            onTriggered: {
                root.duplicating = true
                root.forceActiveFocus()
            }
        }

        MenuItem {
            objectName: "rotateTileLeftMenuItem"
            text: qsTr("Rotate 90° Left")
            enabled: root.project !== null && root.project.tilesRotatable
            onTriggered: root.project.rotateTileCounterClockwise(root.rightClickedTile)
        }

        MenuItem {
            objectName: "rotateTileRightMenuItem"
            text: qsTr("Rotate 90° Right")
            enabled: root.project !== null && root.project.tilesRotatable
            onTriggered: root.project.rotateTileClockwise(root.rightClickedTile)
        }
    }
}
