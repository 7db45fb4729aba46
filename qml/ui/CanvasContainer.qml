import QtQuick
import QtQuick.Controls

import Vexlo

// Loads the canvas that suits the current project's kind and draws the software cursors over it.
Item {
    id: root
    objectName: "canvasContainer"

    required property ProjectManager projectManager
    readonly property Project project: projectManager.project
    readonly property ImageCanvas canvas: canvasContainerLoader.item as ImageCanvas
    property var checkedToolButton

    readonly property bool cursorsShown: canvas !== null && canvas.hasBlankCursor
    // Which software cursor shows: the crosshair where a square of the tool's size would hide the
    // pixels under it, or the tool's glyph.
    readonly property int currentPaneZoomLevel: canvas && canvas.currentPane ? canvas.currentPane.integerZoomLevel : 1
    readonly property TileCanvas tileCanvas: canvas as TileCanvas
    readonly property bool useCrosshairCursor: canvas !== null
        && (canvas.tool === ImageCanvas.SelectionTool || canvas.tool === ImageCanvas.NoteTool
            || (canvas.toolSize < 4 && currentPaneZoomLevel <= 3)
            || (tileCanvas !== null && tileCanvas.mode === TileCanvas.TileMode))
    readonly property bool useIconCursor: canvas !== null && canvas.tool === ImageCanvas.EyeDropperTool

    Loader {
        id: canvasContainerLoader
        objectName: "canvasContainerLoader"
        focus: true
        width: parent.width
        height: parent.height - statusBar.height

        // Declared before the source, so that the outgoing canvas lets go of the outgoing project
        // before the next canvas document is made.
        property QtObject args: QtObject {
            readonly property Project project: root.projectManager.ready ? root.project : null
        }

        source: root.project && root.project.typeString.length > 0 ? root.project.typeString + "Canvas.qml" : ""
    }

    CrosshairCursor {
        id: crosshairCursor
        objectName: "crosshairCursor"
        x: root.canvas ? root.canvas.cursorX - width / 2 : 0
        y: root.canvas ? root.canvas.cursorY - height / 2 : 0
        z: 1
        colour: root.canvas ? root.canvas.invertedCursorPixelColour : defaultColour
        visible: root.cursorsShown && !root.useIconCursor && (root.useCrosshairCursor || settings.alwaysShowCrosshair)
    }

    RectangularCursor {
        id: rectangularCursor
        objectName: "rectangularCursor"
        x: root.canvas ? Math.floor(root.canvas.cursorX - width / 2) : 0
        y: root.canvas ? Math.floor(root.canvas.cursorY - height / 2) : 0
        z: 1
        width: root.canvas ? root.canvas.toolSize * root.currentPaneZoomLevel : 0
        height: width
        visible: root.cursorsShown && !root.useIconCursor && !root.useCrosshairCursor
    }

    Label {
        id: iconCursor
        objectName: "iconCursor"
        x: root.canvas ? root.canvas.cursorX : 0
        y: root.canvas ? root.canvas.cursorY - height + 3 : 0
        z: 1
        font.family: "FontAwesome"
        color: root.canvas ? root.canvas.invertedCursorPixelColour : crosshairCursor.defaultColour
        text: root.checkedToolButton ? root.checkedToolButton.text : ""
        visible: root.cursorsShown && root.useIconCursor
    }

    StatusBar {
        id: statusBar
        // Along the window's bottom edge, under the panels' column as well as the canvas.
        parent: root.ApplicationWindow.contentItem ? root.ApplicationWindow.contentItem : root
        width: root.width
        y: parent.height - height
        project: root.projectManager.ready ? root.project : null
        canvas: root.canvas
    }
}
