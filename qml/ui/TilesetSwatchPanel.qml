import QtQuick
import QtQuick.Controls

import Vexlo

import "."

// The tileset image of a tileset project: a click picks the tile cut from there as the tile
// canvas's pen tile, which the grid frames and the view keeps in sight; the context menu of a tile
// rotates it, or duplicates it onto the tile that is clicked next (Escape cancels).
Panel {
    id: root
    objectName: "tilesetSwatchPanel"
    title: qsTr("Tileset Swatch")
    padding: 0
    // The image keeps clear of the panel's edges, as the other panels' contents do.
    leftPadding: 16
    rightPadding: 16
    bottomPadding: 16
    // Room for a few rows of tiles, however the other panels are sized.
    minimumUsefulHeight: header.implicitHeight + 128 + bottomPadding

    property TileCanvas tileCanvas
    property TilesetProject project

    readonly property Tileset tileset: project ? project.tileset : null
    readonly property int penTileId: tileCanvas && tileCanvas.penTile ? tileCanvas.penTile.id : -1
    // The tile whose context menu was opened, and whether it waits to be duplicated.
    property Tile rightClickedTile: null
    property bool duplicating: false
    // The tile under the pointer while a duplication waits for its target.
    readonly property Tile hoveredTile: duplicating && project && mouseArea.containsMouse
        ? project.tilesetTileAt(mouseArea.mouseX, mouseArea.mouseY) : null

    function cancelAction() {
        rightClickedTile = null
        if (!duplicating)
            return
        duplicating = false
        if (tileCanvas)
            tileCanvas.forceActiveFocus()
    }

    // Scrolls the least that shows the whole pen tile, when it is out of sight.
    function scrollToPenTile() {
        const tile = tileCanvas ? tileCanvas.penTile : null
        if (!tile || flickable.width <= 0 || flickable.height <= 0)
            return
        const rect = tile.sourceRect
        if (rect.x < flickable.contentX)
            flickable.contentX = rect.x
        else if (rect.x + rect.width >= flickable.contentX + flickable.width)
            flickable.contentX = rect.x + rect.width - flickable.width
        if (rect.y < flickable.contentY)
            flickable.contentY = rect.y
        else if (rect.y + rect.height >= flickable.contentY + flickable.height)
            flickable.contentY = rect.y + rect.height - flickable.height
    }

    onProjectChanged: cancelAction()

    UiStateSerialisation {
        project: root.project
        onReadyToLoad: root.expanded = root.project.uiState.value("tilesetSwatchPanelExpanded", true)
        onReadyToSave: root.project.uiState.setValue("tilesetSwatchPanelExpanded", root.expanded)
    }

    Connections {
        target: root.tileCanvas
        function onPenTileChanged() { root.scrollToPenTile() }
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
        visible: root.expanded && root.project !== null && root.project.loaded

        // Each bar shows whenever the other does, so that neither hides the corner of the other.
        readonly property bool scrollBarsShown: contentWidth > width || contentHeight > height

        ScrollBar.horizontal: ScrollBar {
            id: horizontalScrollBar
            objectName: "tilesetSwatchHorizontalScrollBar"
            policy: flickable.scrollBarsShown ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }
        ScrollBar.vertical: ScrollBar {
            id: verticalScrollBar
            objectName: "tilesetSwatchVerticalScrollBar"
            policy: flickable.scrollBarsShown ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        // Transparent tiles show the checker behind them, as on the canvas.
        Image {
            width: tilesetImage.implicitWidth
            height: tilesetImage.implicitHeight
            source: "qrc:/images/checker.png"
            fillMode: Image.Tile
        }

        TilesetSwatchImage {
            id: tilesetImage
            objectName: "tilesetSwatchImage"
            width: implicitWidth
            height: implicitHeight
            tileset: root.tileset
        }

        // What the hovered tile becomes when clicked: the tile being duplicated, in its place.
        TilesetSwatchImage {
            objectName: "tileDuplicatePreview"
            visible: root.hoveredTile !== null && root.rightClickedTile !== null
            x: visible ? root.hoveredTile.sourceRect.x : 0
            y: visible ? root.hoveredTile.sourceRect.y : 0
            width: visible ? root.hoveredTile.sourceRect.width : 0
            height: visible ? root.hoveredTile.sourceRect.height : 0
            tileset: root.tileset
            sourceRect: root.rightClickedTile ? root.rightClickedTile.sourceRect : Qt.rect(0, 0, 0, 0)

            Label {
                objectName: "tileDuplicateCursorSign"
                text: "\uf112"
                font.family: "FontAwesome"
                font.pixelSize: Qt.application.font.pixelSize * 1.5
                rotation: 180
                anchors.right: parent.left
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        MouseArea {
            id: mouseArea
            objectName: "tilesetSwatchMouseArea"
            width: tilesetImage.implicitWidth
            height: tilesetImage.implicitHeight
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            hoverEnabled: root.duplicating
            cursorShape: root.duplicating && root.hoveredTile === null ? Qt.ForbiddenCursor : Qt.ArrowCursor

            onClicked: mouse => {
                const tile = root.project.tilesetTileAt(mouse.x, mouse.y)
                if (mouse.button === Qt.RightButton) {
                    if (!tile || root.rightClickedTile)
                        return
                    root.rightClickedTile = tile
                    tileContextMenu.popup(tilesetImage, tile.sourceRect.x, tile.sourceRect.y + tile.sourceRect.height)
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

    // Over the view rather than in it, the grid is no larger than the view however large the
    // image is; the scroll position places it.
    TileGrid {
        objectName: "tilesetSwatchTileGrid"
        x: flickable.x
        y: flickable.y
        width: Math.max(0, flickable.width - (verticalScrollBar.visible ? verticalScrollBar.width : 0))
        height: Math.max(0, flickable.height - (horizontalScrollBar.visible ? horizontalScrollBar.height : 0))
        visible: flickable.visible
        origin: Qt.point(-Math.round(flickable.contentX), -Math.round(flickable.contentY))
        tileWidth: root.project ? root.project.tileWidth : 1
        tileHeight: root.project ? root.project.tileHeight : 1
        tilesWide: root.tileset ? root.tileset.tilesWide : 1
        tilesHigh: root.tileset ? root.tileset.tilesHigh : 1
        // Tile ids count from 1, the grid's cells from 0.
        highlightedIndex: root.penTileId > 0 ? root.penTileId - 1 : -1
        colour: root.tileCanvas ? root.tileCanvas.gridColour : "black"
        highlightColour: Theme.focusColour
    }

    Menu {
        id: tileContextMenu
        objectName: "tilesetContextMenu"

        // A pending duplication takes the keys, so that Escape reaches the panel.
        onClosed: {
            if (root.duplicating)
                root.forceActiveFocus()
            else
                root.rightClickedTile = null
        }

        MenuItem {
            objectName: "duplicateTileMenuItem"
            text: qsTr("Duplicate")
            onTriggered: root.duplicating = true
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
