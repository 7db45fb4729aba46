import QtQuick

import Vexlo

// Every keyboard shortcut of the program. The sequences are bound to the settings, so a change
// there takes effect at once; the conditions keep shortcuts quiet while a dialog has the focus.
Item {
    objectName: "shortcuts"

    required property ProjectManager projectManager
    property var window
    property Item canvasContainer
    property ImageCanvas canvas
    property var saveChangesDialog

    readonly property Project project: projectManager.project
    readonly property int projectType: project ? project.type : 0
    readonly property bool isImageProjectType: projectType === Project.ImageType || projectType === Project.LayeredImageType
    readonly property bool isLayeredProjectLoaded: projectType === Project.LayeredImageType && project.loaded
    readonly property bool canvasHasActiveFocus: canvas !== null && canvas.activeFocus

    Shortcut {
        objectName: "quitShortcut"
        sequence: settings.quitShortcut
        context: Qt.WindowShortcut
        onActivated: saveChangesDialog.doIfChangesSavedOrDiscarded(window.quit)
    }

    Shortcut {
        objectName: "newShortcut"
        sequence: settings.newShortcut
        context: Qt.WindowShortcut
        enabled: canvasHasActiveFocus || (canvasContainer !== null && canvasContainer.activeFocus)
        onActivated: saveChangesDialog.doIfChangesSavedOrDiscarded(() => window.createNewProject(Project.LayeredImageType), true)
    }

    Shortcut {
        objectName: "openShortcut"
        sequence: settings.openShortcut
        context: Qt.WindowShortcut
        enabled: canvasHasActiveFocus || (canvasContainer !== null && canvasContainer.activeFocus)
        onActivated: saveChangesDialog.doIfChangesSavedOrDiscarded(() => window.openProjectDialog.open(), true)
    }

    Shortcut {
        objectName: "saveShortcut"
        sequence: settings.saveShortcut
        context: Qt.WindowShortcut
        enabled: canvasHasActiveFocus && project !== null && project.canSave
        onActivated: window.saveOrSaveAs()
    }

    Shortcut {
        objectName: "saveAsShortcut"
        sequence: settings.saveAsShortcut
        context: Qt.WindowShortcut
        enabled: canvasHasActiveFocus && project !== null
        onActivated: window.saveAsDialog.open()
    }

    Shortcut {
        objectName: "exportShortcut"
        sequence: settings.exportShortcut
        context: Qt.WindowShortcut
        enabled: isLayeredProjectLoaded
        onActivated: window.exportAsDialog.open()
    }

    Shortcut {
        objectName: "closeShortcut"
        sequence: settings.closeShortcut
        context: Qt.WindowShortcut
        enabled: canvasHasActiveFocus
        onActivated: saveChangesDialog.doIfChangesSavedOrDiscarded(() => project.close())
    }

    Shortcut {
        objectName: "revertShortcut"
        sequence: settings.revertShortcut
        context: Qt.WindowShortcut
        enabled: canvasHasActiveFocus
        onActivated: project.revert()
    }

    Shortcut {
        objectName: "undoShortcut"
        sequence: settings.undoShortcut
        context: Qt.WindowShortcut
        enabled: canvasHasActiveFocus && project !== null && project.undoStack.canUndo
        onActivated: project.undoStack.undo()
    }

    Shortcut {
        objectName: "redoShortcut"
        sequence: settings.redoShortcut
        context: Qt.WindowShortcut
        enabled: canvasHasActiveFocus && project !== null && project.undoStack.canRedo
        onActivated: project.undoStack.redo()
    }

    Shortcut {
        objectName: "splitScreenShortcut"
        sequence: settings.splitScreenShortcut
        context: Qt.WindowShortcut
        enabled: canvasHasActiveFocus
        onActivated: canvas.splitScreen = !canvas.splitScreen
    }

    Shortcut {
        objectName: "splitterLockedShortcut"
        sequence: settings.splitterLockedShortcut
        context: Qt.WindowShortcut
        enabled: canvasHasActiveFocus
        onActivated: canvas.splitter.enabled = !canvas.splitter.enabled
    }

    Shortcut {
        objectName: "centreShortcut"
        sequence: settings.centreShortcut
        context: Qt.WindowShortcut
        enabled: canvasHasActiveFocus
        onActivated: canvas.centreView()
    }

    Shortcut {
        objectName: "zoomInShortcut"
        sequence: settings.zoomInShortcut
        context: Qt.WindowShortcut
        enabled: canvasHasActiveFocus
        onActivated: canvas.zoomIn()
    }

    Shortcut {
        objectName: "zoomOutShortcut"
        sequence: settings.zoomOutShortcut
        context: Qt.WindowShortcut
        enabled: canvasHasActiveFocus
        onActivated: canvas.zoomOut()
    }

    Shortcut {
        objectName: "animationPlaybackShortcut"
        sequence: settings.animationPlaybackShortcut
        context: Qt.WindowShortcut
        enabled: isImageProjectType && canvasHasActiveFocus
        onActivated: project.usingAnimation = !project.usingAnimation
    }

    Shortcut {
        objectName: "penToolShortcut"
        sequence: settings.penToolShortcut
        context: Qt.WindowShortcut
        onActivated: if (canvas) canvas.tool = ImageCanvas.PenTool
    }

    Shortcut {
        objectName: "eyeDropperToolShortcut"
        sequence: settings.eyeDropperToolShortcut
        context: Qt.WindowShortcut
        onActivated: if (canvas) canvas.tool = ImageCanvas.EyeDropperTool
    }

    Shortcut {
        objectName: "fillToolShortcut"
        sequence: settings.fillToolShortcut
        context: Qt.WindowShortcut
        onActivated: if (canvas) canvas.tool = canvas.lastFillToolUsed
    }

    // Follows the fill tool's own sequence, so changing that one changes both.
    Shortcut {
        objectName: "cycleFillToolsShortcut"
        sequence: "Shift+" + settings.fillToolShortcut
        context: Qt.WindowShortcut
        onActivated: if (canvas) canvas.cycleFillTools()
    }

    Shortcut {
        objectName: "eraserToolShortcut"
        sequence: settings.eraserToolShortcut
        context: Qt.WindowShortcut
        onActivated: if (canvas) canvas.tool = ImageCanvas.EraserTool
    }

    // The canvas keeps the size within its own limits.
    Shortcut {
        objectName: "decreaseToolSizeShortcut"
        sequence: settings.decreaseToolSizeShortcut
        context: Qt.WindowShortcut
        onActivated: if (canvas) canvas.toolSize -= 1
    }

    Shortcut {
        objectName: "increaseToolSizeShortcut"
        sequence: settings.increaseToolSizeShortcut
        context: Qt.WindowShortcut
        onActivated: if (canvas) canvas.toolSize += 1
    }

    Shortcut {
        objectName: "fullScreenToggleShortcut"
        sequence: settings.fullScreenToggleShortcut
        context: Qt.WindowShortcut
        onActivated: window.toggleFullScreen()
    }

    // Never while a button is held on the canvas, so that a stroke is not split across two layers.
    Shortcut {
        objectName: "selectNextLayerUpShortcut"
        sequence: settings.selectNextLayerUpShortcut
        context: Qt.WindowShortcut
        enabled: isLayeredProjectLoaded && project.currentLayerIndex > 0 && canvas !== null
            && canvas.mouseButtonPressed === Qt.NoButton
        onActivated: project.currentLayerIndex -= 1
    }

    Shortcut {
        objectName: "selectNextLayerDownShortcut"
        sequence: settings.selectNextLayerDownShortcut
        context: Qt.WindowShortcut
        enabled: isLayeredProjectLoaded && project.currentLayerIndex < project.layerCount - 1 && canvas !== null
            && canvas.mouseButtonPressed === Qt.NoButton
        onActivated: project.currentLayerIndex += 1
    }
}
