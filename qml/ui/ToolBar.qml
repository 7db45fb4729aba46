import QtQuick
import QtQuick.Controls

import Vexlo

import "."

ToolBarBase {
    id: root
    objectName: "toolBar"

    property Project project
    property ImageCanvas canvas
    property var window
    property alias toolButtonGroup: toolButtonGroup

    readonly property int projectType: project ? project.type : 0
    readonly property bool isTilesetProject: projectType === Project.TilesetType
    readonly property bool isImageProject: projectType === Project.ImageType || projectType === Project.LayeredImageType
    readonly property bool projectLoaded: canvas !== null && project !== null && project.loaded
    readonly property string orTilesText: isTilesetProject ? qsTr(" or tiles") : ""
    readonly property bool texturedFillLastUsed: canvas !== null && canvas.lastFillToolUsed === ImageCanvas.TexturedFillTool

    // Keeps the check on the button of the canvas's tool, whoever changed it.
    Connections {
        target: root.canvas
        function onToolChanged() { root.checkToolButton() }
    }
    onCanvasChanged: checkToolButton()

    function checkToolButton() {
        if (!canvas)
            return
        switch (canvas.tool) {
        case ImageCanvas.PenTool:
            toolButtonGroup.checkedButton = penToolButton
            break
        case ImageCanvas.EyeDropperTool:
            toolButtonGroup.checkedButton = eyeDropperToolButton
            break
        case ImageCanvas.EraserTool:
            toolButtonGroup.checkedButton = eraserToolButton
            break
        case ImageCanvas.FillTool:
        case ImageCanvas.TexturedFillTool:
            toolButtonGroup.checkedButton = fillToolButton
            break
        default:
            toolButtonGroup.checkedButton = null
            break
        }
    }

    ButtonGroup {
        id: toolButtonGroup
        objectName: "toolBarButtonGroup"
        buttons: toolButtonRow.children
    }

    Row {
        id: toolBarRow
        leftPadding: Math.round(toolSeparator.implicitWidth / 2)
        height: parent.height

        Row {
            spacing: 5
            height: parent.height

            IconToolButton {
                objectName: "undoToolButton"
                text: "\uf0e2"
                enabled: root.projectLoaded && root.project.undoStack.canUndo
                toolTipText: qsTr("Undo the last canvas operation")
                onClicked: root.project.undoStack.undo()
            }

            IconToolButton {
                objectName: "redoToolButton"
                text: "\uf01e"
                enabled: root.projectLoaded && root.project.undoStack.canRedo
                toolTipText: qsTr("Redo the last undone canvas operation")
                onClicked: root.project.undoStack.redo()
            }
        }

        ToolSeparator {
            id: toolSeparator
        }

        Row {
            id: toolButtonRow
            spacing: 5
            height: parent.height

            IconToolButton {
                id: penToolButton
                objectName: "penToolButton"
                text: "\uf040"
                checkable: true
                checked: true
                enabled: root.projectLoaded
                toolTipText: qsTr("Draw pixels%1 on the canvas").arg(root.orTilesText)
                onClicked: root.canvas.tool = ImageCanvas.PenTool
            }

            IconToolButton {
                id: eyeDropperToolButton
                objectName: "eyeDropperToolButton"
                text: "\uf1fb"
                checkable: true
                enabled: root.projectLoaded
                toolTipText: qsTr("Pick colours%1 from the canvas").arg(root.orTilesText)
                onClicked: root.canvas.tool = ImageCanvas.EyeDropperTool
            }

            IconToolButton {
                id: eraserToolButton
                objectName: "eraserToolButton"
                text: "\uf12d"
                checkable: true
                enabled: root.projectLoaded
                toolTipText: qsTr("Erase pixels%1 from the canvas").arg(root.orTilesText)
                onClicked: root.canvas.tool = ImageCanvas.EraserTool
            }

            ToolButton {
                id: fillToolButton
                objectName: "fillToolButton"
                icon.source: root.texturedFillLastUsed ? "qrc:/images/textured-fill.png" : "qrc:/images/fill.png"
                checkable: true
                enabled: root.projectLoaded
                toolTipText: fillToolMenu.visible ? ""
                    : root.isTilesetProject ? qsTr("Fill a contiguous area with pixels or tiles")
                    : qsTr("Fill a contiguous area with %1pixels.\nHold Shift to fill all pixels matching the target colour.")
                        .arg(root.texturedFillLastUsed ? qsTr("semi-randomised ") : "")
                onClicked: root.canvas.tool = root.canvas.lastFillToolUsed
                onPressAndHold: {
                    if (!root.isTilesetProject)
                        fillToolMenu.open()
                }

                ToolButtonMenuIndicator {
                    visible: !root.isTilesetProject
                    color: fillToolButton.icon.color
                    x: fillToolButton.width - width - 6
                    y: fillToolButton.height - height - 6
                }

                FillToolMenu {
                    id: fillToolMenu
                    canvas: root.canvas
                    y: parent.height
                }
            }
        }

        ToolSeparator {}

        Row {
            spacing: 5
            height: parent.height

            ToolButton {
                id: toolSizeButton
                objectName: "toolSizeButton"
                icon.source: "qrc:/images/change-tool-size.png"
                enabled: root.projectLoaded
                toolTipText: toolSizePopup.visible ? "" : qsTr("Change the size of drawing tools")
                onClicked: toolSizePopup.visible = !toolSizePopup.visible

                ToolSizePopup {
                    id: toolSizePopup
                    canvas: root.canvas
                    x: (parent.width - width) / 2
                    y: parent.height
                }
            }

            ToolButton {
                id: toolShapeButton
                objectName: "toolShapeButton"
                icon.source: root.canvas && root.canvas.toolShape === ImageCanvas.CircleToolShape
                    ? "qrc:/images/circle-tool-shape.png" : "qrc:/images/square-tool-shape.png"
                enabled: root.projectLoaded
                toolTipText: toolShapeMenu.visible ? "" : qsTr("Choose brush shape")
                onClicked: toolShapeMenu.visible = !toolShapeMenu.visible

                ToolButtonMenuIndicator {
                    color: toolShapeButton.icon.color
                    x: toolShapeButton.width - width - 6
                    y: toolShapeButton.height - height - 6
                }

                Menu {
                    id: toolShapeMenu
                    objectName: "toolShapeMenu"
                    width: 260
                    y: parent.height

                    ButtonGroup {
                        id: toolShapeGroup
                    }

                    MenuItem {
                        objectName: "squareToolShapeMenuItem"
                        text: qsTr("Square")
                        icon.source: "qrc:/images/square-tool-shape.png"
                        checkable: true
                        checked: root.canvas !== null && root.canvas.toolShape === ImageCanvas.SquareToolShape
                        ButtonGroup.group: toolShapeGroup
                        onTriggered: root.canvas.toolShape = ImageCanvas.SquareToolShape
                    }

                    MenuItem {
                        objectName: "circleToolShapeMenuItem"
                        text: qsTr("Circle")
                        icon.source: "qrc:/images/circle-tool-shape.png"
                        checkable: true
                        checked: root.canvas !== null && root.canvas.toolShape === ImageCanvas.CircleToolShape
                        ButtonGroup.group: toolShapeGroup
                        onTriggered: root.canvas.toolShape = ImageCanvas.CircleToolShape
                    }
                }
            }
        }

        ToolSeparator {}

        Row {
            spacing: 5
            height: parent.height
            enabled: root.projectLoaded

            ToolButton {
                objectName: "splitScreenToolButton"
                icon.source: "qrc:/images/splitscreen.png"
                checkable: true
                checked: root.canvas !== null && root.canvas.splitScreen
                toolTipText: qsTr("Split Screen")
                onClicked: root.canvas.splitScreen = checked
            }

            ToolButton {
                objectName: "lockSplitterToolButton"
                icon.source: "qrc:/images/lock-splitter.png"
                enabled: root.canvas !== null && root.canvas.splitScreen
                checkable: true
                checked: root.canvas !== null && !root.canvas.splitter.enabled
                toolTipText: qsTr("Lock Splitter")
                onClicked: root.canvas.splitter.enabled = !checked
            }
        }

        ToolSeparator {}

        IconToolButton {
            objectName: "fullScreenToolButton"
            text: "\uf108"
            checkable: true
            checked: root.window !== null && root.window.visibility === Window.FullScreen
            toolTipText: qsTr("Toggle fullscreen window")
            onClicked: root.window.toggleFullScreen()
        }
    }
}
