import QtQuick
import QtQuick.Controls

import Vexlo

// Every keyboard shortcut of the window, each triggering one of the shared actions, which alone
// say what it does and when it is enabled. A shortcut adds its key sequence, from the settings
// wherever the user can change it (so that a change takes effect at once), and the situation the
// key needs: most keys act only while the canvas has the focus, so that typing into a dialog's
// field never reaches the canvas. Like every item of the window, the shortcuts are quiet while a
// dialog or menu is open.
Item {
    id: root
    objectName: "shortcuts"

    required property Actions actions
    property Item canvasContainer
    property ImageCanvas canvas

    readonly property bool canvasHasActiveFocus: canvas !== null && canvas.activeFocus
    // Without a project the canvas container holds the focus.
    readonly property bool canvasOrContainerHasActiveFocus: canvasHasActiveFocus
        || (canvasContainer !== null && canvasContainer.activeFocus)

    // The shortcuts by the actions they trigger, gathered once: they never change.
    property list<ActionShortcut> actionShortcuts

    // The shortcut that triggers the action, for the menus that show its keys; null for an action
    // without one.
    function shortcutFor(action) {
        return actionShortcuts.find(shortcut => shortcut.action === action) ?? null
    }

    Component.onCompleted: {
        const found = []
        for (let i = 0; i < resources.length; ++i) {
            const shortcut = resources[i] as ActionShortcut
            if (shortcut)
                found.push(shortcut)
        }
        actionShortcuts = found
    }

    ActionShortcut {
        action: root.actions.quit
        sequence: settings.quitShortcut
    }

    ActionShortcut {
        objectName: "newShortcut"
        action: root.actions.newProject
        sequence: settings.newShortcut
        available: root.canvasOrContainerHasActiveFocus
    }

    ActionShortcut {
        objectName: "openShortcut"
        action: root.actions.open
        sequence: settings.openShortcut
        available: root.canvasOrContainerHasActiveFocus
    }

    ActionShortcut {
        objectName: "saveShortcut"
        action: root.actions.save
        sequence: settings.saveShortcut
        available: root.canvasHasActiveFocus
    }

    ActionShortcut {
        objectName: "saveAsShortcut"
        action: root.actions.saveAs
        sequence: settings.saveAsShortcut
        available: root.canvasHasActiveFocus
    }

    ActionShortcut {
        objectName: "exportShortcut"
        action: root.actions.exportImage
        sequence: settings.exportShortcut
    }

    ActionShortcut {
        objectName: "closeShortcut"
        action: root.actions.close
        sequence: settings.closeShortcut
        available: root.canvasHasActiveFocus
    }

    ActionShortcut {
        objectName: "revertShortcut"
        action: root.actions.revert
        sequence: settings.revertShortcut
        available: root.canvasHasActiveFocus
    }

    ActionShortcut {
        objectName: "undoShortcut"
        action: root.actions.undo
        sequence: settings.undoShortcut
        available: root.canvasHasActiveFocus
    }

    ActionShortcut {
        objectName: "redoShortcut"
        action: root.actions.redo
        sequence: settings.redoShortcut
        available: root.canvasHasActiveFocus
    }

    ActionShortcut {
        objectName: "copyShortcut"
        action: root.actions.copy
        standardKey: StandardKey.Copy
        available: root.canvasHasActiveFocus
    }

    ActionShortcut {
        objectName: "pasteShortcut"
        action: root.actions.paste
        standardKey: StandardKey.Paste
        available: root.canvasHasActiveFocus
    }

    ActionShortcut {
        objectName: "deleteShortcut"
        action: root.actions.deleteSelection
        standardKey: StandardKey.Delete
        available: root.canvasHasActiveFocus
    }

    ActionShortcut {
        objectName: "deleteViaBackspaceShortcut"
        action: root.actions.deleteSelection
        // Some keyboards have no key for the platform's Delete binding.
        sequence: "Backspace"
        available: root.canvasHasActiveFocus
    }

    ActionShortcut {
        objectName: "selectAllShortcut"
        action: root.actions.selectAll
        standardKey: StandardKey.SelectAll
        available: root.canvasHasActiveFocus
    }

    ActionShortcut {
        objectName: "flipHorizontallyShortcut"
        action: root.actions.flipHorizontally
        sequence: settings.flipHorizontallyShortcut
        available: root.canvasHasActiveFocus
    }

    ActionShortcut {
        objectName: "flipVerticallyShortcut"
        action: root.actions.flipVertically
        sequence: settings.flipVerticallyShortcut
        available: root.canvasHasActiveFocus
    }

    ActionShortcut {
        objectName: "resizeCanvasShortcut"
        action: root.actions.resizeCanvas
        sequence: settings.resizeCanvasShortcut
        available: root.canvasHasActiveFocus
    }

    ActionShortcut {
        objectName: "resizeImageShortcut"
        action: root.actions.resizeImage
        sequence: settings.resizeImageShortcut
        available: root.canvasHasActiveFocus
    }

    ActionShortcut {
        objectName: "moveContentsShortcut"
        action: root.actions.moveContents
        sequence: settings.moveContentsShortcut
        available: root.canvasHasActiveFocus
    }

    ActionShortcut {
        objectName: "gridVisibleShortcut"
        action: root.actions.showGrid
        sequence: settings.gridVisibleShortcut
    }

    ActionShortcut {
        objectName: "rulersVisibleShortcut"
        action: root.actions.showRulers
        sequence: settings.rulersVisibleShortcut
    }

    ActionShortcut {
        objectName: "guidesVisibleShortcut"
        action: root.actions.showGuides
        sequence: settings.guidesVisibleShortcut
    }

    ActionShortcut {
        objectName: "splitScreenShortcut"
        action: root.actions.splitScreen
        sequence: settings.splitScreenShortcut
        available: root.canvasHasActiveFocus
    }

    ActionShortcut {
        objectName: "splitterLockedShortcut"
        action: root.actions.splitterLocked
        sequence: settings.splitterLockedShortcut
        available: root.canvasHasActiveFocus
    }

    ActionShortcut {
        objectName: "centreShortcut"
        action: root.actions.centre
        sequence: settings.centreShortcut
        available: root.canvasHasActiveFocus
    }

    ActionShortcut {
        objectName: "zoomInShortcut"
        action: root.actions.zoomIn
        sequence: settings.zoomInShortcut
        available: root.canvasHasActiveFocus
    }

    ActionShortcut {
        objectName: "zoomOutShortcut"
        action: root.actions.zoomOut
        sequence: settings.zoomOutShortcut
        available: root.canvasHasActiveFocus
    }

    ActionShortcut {
        objectName: "animationPlaybackShortcut"
        action: root.actions.animationPlayback
        sequence: settings.animationPlaybackShortcut
        available: root.canvasHasActiveFocus
    }

    ActionShortcut {
        objectName: "optionsShortcut"
        action: root.actions.options
        sequence: settings.optionsShortcut
        available: root.canvasHasActiveFocus
    }

    ActionShortcut {
        objectName: "penToolShortcut"
        action: root.actions.penTool
        sequence: settings.penToolShortcut
    }

    ActionShortcut {
        objectName: "eyeDropperToolShortcut"
        action: root.actions.eyeDropperTool
        sequence: settings.eyeDropperToolShortcut
    }

    ActionShortcut {
        objectName: "fillToolShortcut"
        action: root.actions.fillTool
        sequence: settings.fillToolShortcut
    }

    ActionShortcut {
        objectName: "cycleFillToolsShortcut"
        action: root.actions.cycleFillTools
        // Shift with the fill tool's own sequence, so that changing that one changes both.
        sequence: "Shift+" + settings.fillToolShortcut
    }

    ActionShortcut {
        objectName: "eraserToolShortcut"
        action: root.actions.eraserTool
        sequence: settings.eraserToolShortcut
    }

    ActionShortcut {
        objectName: "selectionToolShortcut"
        action: root.actions.selectionTool
        sequence: settings.selectionToolShortcut
    }

    ActionShortcut {
        objectName: "noteToolShortcut"
        action: root.actions.noteTool
        sequence: settings.noteToolShortcut
    }

    ActionShortcut {
        objectName: "toolModeShortcut"
        action: root.actions.toolMode
        sequence: settings.toolModeShortcut
    }

    ActionShortcut {
        objectName: "decreaseToolSizeShortcut"
        action: root.actions.decreaseToolSize
        sequence: settings.decreaseToolSizeShortcut
    }

    ActionShortcut {
        objectName: "increaseToolSizeShortcut"
        action: root.actions.increaseToolSize
        sequence: settings.increaseToolSizeShortcut
    }

    ActionShortcut {
        objectName: "swatchLeftShortcut"
        action: root.actions.swatchLeft
        sequence: settings.swatchLeftShortcut
    }

    ActionShortcut {
        objectName: "swatchRightShortcut"
        action: root.actions.swatchRight
        sequence: settings.swatchRightShortcut
    }

    ActionShortcut {
        objectName: "swatchUpShortcut"
        action: root.actions.swatchUp
        sequence: settings.swatchUpShortcut
    }

    ActionShortcut {
        objectName: "swatchDownShortcut"
        action: root.actions.swatchDown
        sequence: settings.swatchDownShortcut
    }

    ActionShortcut {
        objectName: "fullScreenToggleShortcut"
        action: root.actions.fullScreen
        sequence: settings.fullScreenToggleShortcut
    }

    ActionShortcut {
        objectName: "selectNextLayerUpShortcut"
        action: root.actions.selectNextLayerUp
        sequence: settings.selectNextLayerUpShortcut
    }

    ActionShortcut {
        objectName: "selectNextLayerDownShortcut"
        action: root.actions.selectNextLayerDown
        sequence: settings.selectNextLayerDownShortcut
    }
}
