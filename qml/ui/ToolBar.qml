import QtQuick
import QtQuick.Controls

import Vexlo

import "."

// The tool bar's buttons run the shared actions, which give them their enabled and checked states;
// the buttons add their glyphs and tool tips.
ToolBarBase {
    id: root
    objectName: "toolBar"

    required property Actions actions
    required property EditorState editorState
    readonly property ImageCanvas canvas: editorState.canvas

    readonly property string orTilesText: editorState.isTilesetProjectType ? qsTr(" or tiles") : ""
    // The button of the canvas's tool, if it has one: the canvas shows some tools' glyphs as cursor.
    // The tools' actions check one button at the most.
    readonly property Item checkedToolButton:
        [penToolButton, eyeDropperToolButton, eraserToolButton, fillToolButton].find(button => button.checked) ?? null
    // The buttons of all tools, one of them checked: the one whose action is the canvas's tool.
    property alias toolButtonGroup: toolButtonGroup

    ButtonGroup {
        id: toolButtonGroup
        objectName: "toolBarButtonGroup"
        buttons: [penToolButton, eyeDropperToolButton, eraserToolButton, fillToolButton,
            selectionToolButton, noteToolButton]
    }

    Row {
        id: toolBarRow
        leftPadding: Math.round(toolSeparator.implicitWidth / 2)
        height: parent.height

        Row {
            spacing: 5
            height: parent.height

            ToolButton {
                objectName: "canvasSizeToolButton"
                action: root.actions.resizeCanvas
                toolTipText: root.actions.dialogs.canvasSize.visible ? "" : qsTr("Change the size of the canvas")
            }

            ToolButton {
                objectName: "imageSizeToolButton"
                action: root.actions.resizeImage
                toolTipText: root.actions.dialogs.imageSize.visible ? "" : qsTr("Change the size of the image")
            }
        }

        ToolSeparator {}

        Row {
            spacing: 5
            height: parent.height

            IconToolButton {
                objectName: "undoToolButton"
                action: root.actions.undo
                text: "\uf0e2"
                toolTipText: qsTr("Undo the last canvas operation")
            }

            IconToolButton {
                objectName: "redoToolButton"
                action: root.actions.redo
                text: "\uf01e"
                toolTipText: qsTr("Redo the last undone canvas operation")
            }
        }

        ToolSeparator {
            id: toolSeparator
        }

        IconToolButton {
            objectName: "modeToolButton"
            action: root.actions.toolMode
            text: "\uf044"
            visible: root.editorState.canvasReady && root.editorState.isTilesetProjectType
            toolTipText: qsTr("Operate on either pixels or whole tiles")
        }

        ToolSeparator {
            visible: root.editorState.canvasReady && root.editorState.isTilesetProjectType
        }

        Row {
            spacing: 5
            height: parent.height

            IconToolButton {
                id: penToolButton
                objectName: "penToolButton"
                action: root.actions.penTool
                text: "\uf040"
                toolTipText: qsTr("Draw pixels%1 on the canvas").arg(root.orTilesText)
            }

            IconToolButton {
                id: eyeDropperToolButton
                objectName: "eyeDropperToolButton"
                action: root.actions.eyeDropperTool
                text: "\uf1fb"
                toolTipText: qsTr("Pick colours%1 from the canvas").arg(root.orTilesText)
            }

            IconToolButton {
                id: eraserToolButton
                objectName: "eraserToolButton"
                action: root.actions.eraserTool
                text: "\uf12d"
                toolTipText: qsTr("Erase pixels%1 from the canvas").arg(root.orTilesText)
            }

            ToolButton {
                id: fillToolButton
                objectName: "fillToolButton"
                action: root.actions.fillTool
                toolTipText: fillToolMenu.visible ? ""
                    : root.editorState.isTilesetProjectType ? qsTr("Fill a contiguous area with pixels or tiles")
                    : qsTr("Fill a contiguous area with %1pixels.\nHold Shift to fill all pixels matching the target colour.")
                        .arg(root.actions.texturedFillLastUsed ? qsTr("semi-randomised ") : "")
                onPressAndHold: {
                    if (!root.editorState.isTilesetProjectType)
                        fillToolMenu.open()
                }

                ToolButtonMenuIndicator {
                    visible: !root.editorState.isTilesetProjectType
                    color: fillToolButton.icon.color
                    x: fillToolButton.width - width - 6
                    y: fillToolButton.height - height - 6
                }

                FillToolMenu {
                    id: fillToolMenu
                    actions: root.actions
                    y: parent.height
                }
            }

            ToolButton {
                id: selectionToolButton
                objectName: "selectionToolButton"
                action: root.actions.selectionTool
                visible: !root.editorState.isTilesetProjectType
                toolTipText: qsTr("Select pixels within an area and move them")
            }

            ToolButton {
                id: noteToolButton
                objectName: "noteToolButton"
                action: root.actions.noteTool
                visible: !root.editorState.isTilesetProjectType
                toolTipText: qsTr("Add and edit notes on the canvas")
            }
        }

        ToolSeparator {
            visible: !root.editorState.isTilesetProjectType
        }

        // What can be done with a selection.
        Row {
            spacing: 5
            height: parent.height
            visible: !root.editorState.isTilesetProjectType
            enabled: root.editorState.canvasReady

            ToolButton {
                objectName: "cropToSelectionToolButton"
                action: root.actions.cropToSelection
                toolTipText: qsTr("Crop the image to the current selection")
            }

            ToolButton {
                objectName: "rotate90CcwToolButton"
                action: root.actions.rotateCounterClockwise
                toolTipText: qsTr("Rotate the selection by 90 degrees counter-clockwise")
            }

            ToolButton {
                objectName: "rotate90CwToolButton"
                action: root.actions.rotateClockwise
                toolTipText: qsTr("Rotate the selection by 90 degrees clockwise")
            }

            ToolButton {
                objectName: "flipHorizontallyToolButton"
                action: root.actions.flipHorizontally
                toolTipText: qsTr("Flip the selection horizontally")
            }

            ToolButton {
                objectName: "flipVerticallyToolButton"
                action: root.actions.flipVertically
                toolTipText: qsTr("Flip the selection vertically")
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
                enabled: root.editorState.canvasReady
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
                enabled: root.editorState.canvasReady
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
            enabled: root.editorState.canvasReady

            ToolButton {
                objectName: "showRulersToolButton"
                action: root.actions.showRulers
                toolTipText: qsTr("Show rulers")
            }

            ToolButton {
                objectName: "showGuidesToolButton"
                action: root.actions.showGuides
                toolTipText: qsTr("Show guides")
            }

            ToolButton {
                objectName: "lockGuidesToolButton"
                action: root.actions.lockGuides
                toolTipText: qsTr("Lock guides")
            }

            ToolSeparator {
                visible: !root.editorState.isTilesetProjectType
            }

            ToolButton {
                objectName: "showNotesToolButton"
                action: root.actions.showNotes
                visible: !root.editorState.isTilesetProjectType
                toolTipText: qsTr("Show notes")
            }
        }

        ToolSeparator {}

        Row {
            spacing: 5
            height: parent.height
            enabled: root.editorState.canvasReady

            ToolButton {
                objectName: "splitScreenToolButton"
                action: root.actions.splitScreen
                toolTipText: qsTr("Split Screen")
            }

            ToolButton {
                objectName: "lockSplitterToolButton"
                action: root.actions.splitterLocked
                toolTipText: qsTr("Lock Splitter")
            }
        }

        ToolSeparator {}

        IconToolButton {
            objectName: "fullScreenToolButton"
            action: root.actions.fullScreen
            text: "\uf108"
            toolTipText: qsTr("Toggle fullscreen window")
        }
    }
}
