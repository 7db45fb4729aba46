import QtQuick
import QtQuick.Controls

import Vexlo

// Every action of the user interface, each defined once with its text, icon, enabled rule and
// checked state: the menu bars, the tool bar and the keyboard shortcuts (Shortcuts.qml) all
// trigger these.
QtObject {
    id: root
    objectName: "actions"

    required property ProjectManager projectManager
    property ImageCanvas canvas
    property var window

    readonly property Project project: projectManager.project
    readonly property int projectType: project ? project.type : 0
    readonly property bool isImageProjectType: projectType === Project.ImageType || projectType === Project.LayeredImageType
    readonly property bool isLayeredProject: projectType === Project.LayeredImageType
    readonly property bool projectLoaded: project !== null && project.loaded
    readonly property bool canvasReady: canvas !== null && projectLoaded
    readonly property LayeredImageProject layeredProject: project as LayeredImageProject
    readonly property bool layersEditable: canvas !== null && layeredProject !== null
    // Never while a button is held on the canvas or a selection exists, so that neither a stroke
    // nor a selection is split across two layers.
    readonly property bool layerSelectable: layersEditable && layeredProject.loaded
        && canvas.mouseButtonPressed === Qt.NoButton && !canvas.hasSelection
    // The selection's actions work on image and layered image projects.
    readonly property bool selectionEditable: canvasReady && isImageProjectType
    readonly property bool hasSelection: selectionEditable && canvas.hasSelection
    readonly property bool texturedFillLastUsed: canvas !== null && canvas.lastFillToolUsed === ImageCanvas.TexturedFillTool
    readonly property var playback: project && project.animationSystem
        ? project.animationSystem.currentAnimationPlayback : null

    readonly property url onlineDocumentationUrl: "https://vexlo.org/documentation/"

    function promptThen(action, skipChangesConfirmationIfNoProject) {
        window.saveChangesDialog.doIfChangesSavedOrDiscarded(action, skipChangesConfirmationIfNoProject)
    }

    // Loading at once would replace the recent-file items while their menu still handles the click.
    function openRecentFile(path) {
        promptThen(() => Qt.callLater(window.loadProject, path), true)
    }

    function usesTool(tool) {
        return canvas !== null && canvas.tool === tool
    }

    readonly property Action newProject: Action {
        objectName: "newAction"
        text: qsTr("New")
        onTriggered: root.promptThen(() => root.window.newProjectPopup.open(), true)
    }

    readonly property Action clearRecentFiles: Action {
        objectName: "clearRecentFilesAction"
        text: qsTr("Clear Recent Files")
        onTriggered: settings.clearRecentFiles()
    }

    readonly property Action open: Action {
        objectName: "openAction"
        text: qsTr("Open")
        onTriggered: root.promptThen(() => root.window.openProjectDialog.open(), true)
    }

    readonly property Action showLocation: Action {
        objectName: "showLocationAction"
        text: qsTr("Show Location")
        enabled: root.projectLoaded
        onTriggered: Qt.openUrlExternally(root.project.dirUrl)
    }

    readonly property Action save: Action {
        objectName: "saveAction"
        text: qsTr("Save")
        enabled: root.project !== null && root.project.canSave
        onTriggered: root.window.saveOrSaveAs()
    }

    readonly property Action saveAs: Action {
        objectName: "saveAsAction"
        text: qsTr("Save As")
        enabled: root.projectLoaded
        onTriggered: root.window.saveAsDialog.open()
    }

    readonly property Action exportImage: Action {
        objectName: "exportAction"
        text: qsTr("Export")
        enabled: root.projectLoaded && root.isLayeredProject
        onTriggered: root.window.exportAsDialog.open()
    }

    readonly property Action autoExport: Action {
        objectName: "autoExportAction"
        text: qsTr("Auto Export")
        checkable: true
        enabled: root.projectLoaded && root.layeredProject !== null
        checked: enabled && root.layeredProject.autoExportEnabled
        onTriggered: root.layeredProject.autoExportEnabled = !root.layeredProject.autoExportEnabled
    }

    readonly property Action close: Action {
        objectName: "closeAction"
        text: qsTr("Close")
        enabled: root.projectLoaded
        onTriggered: root.promptThen(() => root.project.close())
    }

    readonly property Action revert: Action {
        objectName: "revertAction"
        text: qsTr("Revert")
        enabled: root.projectLoaded && root.project.unsavedChanges
        onTriggered: root.project.revert()
    }

    readonly property Action quit: Action {
        objectName: "quitAction"
        text: qsTr("Quit Vexlo")
        onTriggered: root.promptThen(root.window.quit)
    }

    readonly property Action undo: Action {
        objectName: "undoAction"
        text: qsTr("Undo")
        // A changed selection that is not committed yet can be undone too.
        enabled: root.project !== null && root.canvas !== null
            && (root.project.undoStack.canUndo || root.canvas.hasModifiedSelection)
        onTriggered: root.canvas.undo()
    }

    readonly property Action redo: Action {
        objectName: "redoAction"
        text: qsTr("Redo")
        enabled: root.project !== null && root.canvas !== null && root.project.undoStack.canRedo
        onTriggered: root.canvas.redo()
    }

    readonly property Action copy: Action {
        objectName: "copyAction"
        text: qsTr("Copy")
        enabled: root.hasSelection
        onTriggered: root.canvas.copySelection()
    }

    readonly property Action paste: Action {
        objectName: "pasteAction"
        text: qsTr("Paste")
        enabled: root.selectionEditable
        onTriggered: root.canvas.paste()
    }

    readonly property Action selectAll: Action {
        objectName: "selectAllAction"
        text: qsTr("Select All")
        enabled: root.selectionEditable
        onTriggered: root.canvas.selectAll()
    }

    readonly property Action deleteSelection: Action {
        objectName: "deleteAction"
        text: qsTr("Delete")
        enabled: root.selectionEditable
        onTriggered: root.canvas.deleteSelectionOrContents()
    }

    readonly property Action rotateClockwise: Action {
        objectName: "rotateClockwiseAction"
        text: qsTr("Rotate 90° Clockwise")
        icon.source: "qrc:/images/rotate-90-cw.png"
        enabled: root.hasSelection
        onTriggered: root.canvas.rotateSelection(90)
    }

    readonly property Action rotateCounterClockwise: Action {
        objectName: "rotateCounterClockwiseAction"
        text: qsTr("Rotate 90° Counter Clockwise")
        icon.source: "qrc:/images/rotate-90-ccw.png"
        enabled: root.hasSelection
        onTriggered: root.canvas.rotateSelection(-90)
    }

    readonly property Action flipHorizontally: Action {
        objectName: "flipHorizontallyAction"
        text: qsTr("Flip Horizontally")
        icon.source: "qrc:/images/flip-horizontally.png"
        enabled: root.hasSelection
        onTriggered: root.canvas.flipSelection(Qt.Horizontal)
    }

    readonly property Action flipVertically: Action {
        objectName: "flipVerticallyAction"
        text: qsTr("Flip Vertically")
        icon.source: "qrc:/images/flip-vertically.png"
        enabled: root.hasSelection
        onTriggered: root.canvas.flipSelection(Qt.Vertical)
    }

    readonly property Action hueSaturation: Action {
        objectName: "hueSaturationAction"
        text: qsTr("Hue/Saturation...")
        enabled: root.hasSelection
        onTriggered: root.window.hueSaturationDialog.open()
    }

    readonly property Action opacity: Action {
        objectName: "opacityAction"
        text: qsTr("Opacity...")
        enabled: root.hasSelection
        onTriggered: root.window.opacityDialog.open()
    }

    readonly property Action cropToSelection: Action {
        objectName: "cropToSelectionAction"
        text: qsTr("Crop to Selection")
        icon.source: "qrc:/images/crop-to-selection.png"
        enabled: root.hasSelection
        onTriggered: root.project.crop(root.canvas.selectionArea)
    }

    function toggleSnapFlag(flag) {
        canvas.snapSelectionsTo = canvas.snapSelectionsTo ^ flag
    }

    readonly property Action snapSelectionsToGuides: Action {
        objectName: "snapSelectionsToGuidesAction"
        text: qsTr("Guides")
        checkable: true
        enabled: root.canvas !== null
        checked: enabled && (root.canvas.snapSelectionsTo & ImageCanvas.SnapToGuides) !== 0
        onTriggered: root.toggleSnapFlag(ImageCanvas.SnapToGuides)
    }

    readonly property Action snapSelectionsToCanvasEdges: Action {
        objectName: "snapSelectionsToCanvasEdgesAction"
        text: qsTr("Canvas Edges")
        checkable: true
        enabled: root.canvas !== null
        checked: enabled && (root.canvas.snapSelectionsTo & ImageCanvas.SnapToCanvasEdges) !== 0
        onTriggered: root.toggleSnapFlag(ImageCanvas.SnapToCanvasEdges)
    }

    readonly property Action snapSelectionsToAll: Action {
        objectName: "snapSelectionsToAllAction"
        text: qsTr("All")
        enabled: root.canvas !== null && root.canvas.snapSelectionsTo !== ImageCanvas.SnapToAll
        onTriggered: root.canvas.snapSelectionsTo = ImageCanvas.SnapToAll
    }

    readonly property Action snapSelectionsToNone: Action {
        objectName: "snapSelectionsToNoneAction"
        text: qsTr("None")
        enabled: root.canvas !== null && root.canvas.snapSelectionsTo !== ImageCanvas.SnapToNone
        onTriggered: root.canvas.snapSelectionsTo = ImageCanvas.SnapToNone
    }

    readonly property Action addSelectedColoursToTexturedFillSwatch: Action {
        objectName: "addSelectedColoursToTexturedFillSwatchAction"
        text: qsTr("Add to Textured Fill Swatch...")
        enabled: root.hasSelection
        onTriggered: {
            root.canvas.addSelectedColoursToTexturedFillSwatch()
            root.canvas.texturedFillParameters.type = TexturedFillParameters.SwatchFillType
            root.window.texturedFillSettingsDialog.open()
        }
    }

    readonly property Action texturedFillSettings: Action {
        objectName: "texturedFillSettingsAction"
        text: qsTr("Textured Fill Settings...")
        enabled: root.canvas !== null && root.isImageProjectType
        onTriggered: root.window.texturedFillSettingsDialog.open()
    }

    readonly property Action copyAcrossLayers: Action {
        objectName: "copyAcrossLayersAction"
        text: qsTr("Copy Across Layers")
        enabled: root.layersEditable && root.canvas.hasSelection
        onTriggered: root.layeredProject.copyAcrossLayers(root.canvas.selectionArea)
    }

    readonly property Action pasteAcrossLayers: Action {
        objectName: "pasteAcrossLayersAction"
        text: qsTr("Paste Across Layers...")
        enabled: root.layersEditable && Clipboard.copiedLayerCount > 0
        onTriggered: root.window.pasteAcrossLayersDialog.openOrError()
    }

    readonly property Action resizeCanvas: Action {
        objectName: "resizeCanvasAction"
        text: qsTr("Canvas Size...")
        icon.source: "qrc:/images/change-canvas-size.png"
        enabled: root.canvasReady
        onTriggered: root.window.canvasSizePopup.open()
    }

    readonly property Action resizeImage: Action {
        objectName: "resizeImageAction"
        text: qsTr("Image Size...")
        icon.source: "qrc:/images/change-image-size.png"
        enabled: root.canvasReady && root.isImageProjectType
        onTriggered: root.window.imageSizePopup.open()
    }

    readonly property Action moveContents: Action {
        objectName: "moveContentsAction"
        text: qsTr("Move Contents...")
        enabled: root.canvasReady && root.isLayeredProject
        onTriggered: root.window.moveContentsDialog.open()
    }

    readonly property Action rearrangeContentsIntoGrid: Action {
        objectName: "rearrangeContentsIntoGridAction"
        text: qsTr("Rearrange Contents Into Grid...")
        enabled: root.canvasReady && root.isImageProjectType
        onTriggered: root.window.rearrangeContentsIntoGridDialog.open()
    }

    readonly property Action addNewLayer: Action {
        objectName: "addNewLayerAction"
        text: qsTr("New Layer")
        enabled: root.layersEditable
        onTriggered: root.layeredProject.addNewLayer()
    }

    readonly property bool hasCurrentLayer: root.layersEditable && root.layeredProject.currentLayerIndex >= 0
        && root.layeredProject.currentLayerIndex < root.layeredProject.layerCount

    readonly property Action duplicateLayer: Action {
        objectName: "duplicateLayerAction"
        text: qsTr("Duplicate Layer")
        enabled: root.hasCurrentLayer
        onTriggered: root.layeredProject.duplicateCurrentLayer()
    }

    // A layered image keeps at least one layer.
    readonly property Action deleteLayer: Action {
        objectName: "deleteLayerAction"
        text: qsTr("Delete Layer")
        enabled: root.hasCurrentLayer && root.layeredProject.layerCount > 1
        onTriggered: root.layeredProject.deleteCurrentLayer()
    }

    readonly property Action moveLayerUp: Action {
        objectName: "moveLayerUpAction"
        text: qsTr("Move Layer Up")
        enabled: root.layersEditable && root.layeredProject.currentLayerIndex > 0
        onTriggered: root.layeredProject.moveCurrentLayerUp()
    }

    readonly property Action moveLayerDown: Action {
        objectName: "moveLayerDownAction"
        text: qsTr("Move Layer Down")
        enabled: root.layersEditable && root.layeredProject.currentLayerIndex < root.layeredProject.layerCount - 1
        onTriggered: root.layeredProject.moveCurrentLayerDown()
    }

    readonly property Action mergeLayerUp: Action {
        objectName: "mergeLayerUpAction"
        text: qsTr("Merge Layer Up")
        enabled: root.layersEditable && root.layeredProject.currentLayerIndex > 0
        onTriggered: root.layeredProject.mergeCurrentLayerUp()
    }

    readonly property Action mergeLayerDown: Action {
        objectName: "mergeLayerDownAction"
        text: qsTr("Merge Layer Down")
        enabled: root.layersEditable && root.layeredProject.currentLayerIndex < root.layeredProject.layerCount - 1
        onTriggered: root.layeredProject.mergeCurrentLayerDown()
    }

    readonly property Action selectNextLayerUp: Action {
        objectName: "selectNextLayerUpAction"
        text: qsTr("Select Next Layer Up")
        enabled: root.layerSelectable && root.layeredProject.currentLayerIndex > 0
        onTriggered: root.layeredProject.currentLayerIndex -= 1
    }

    readonly property Action selectNextLayerDown: Action {
        objectName: "selectNextLayerDownAction"
        text: qsTr("Select Next Layer Down")
        enabled: root.layerSelectable && root.layeredProject.currentLayerIndex < root.layeredProject.layerCount - 1
        onTriggered: root.layeredProject.currentLayerIndex += 1
    }

    readonly property Action animationPlayback: Action {
        objectName: "animationPlaybackAction"
        text: qsTr("Animation Playback")
        checkable: true
        enabled: root.isImageProjectType && root.canvas !== null
        checked: enabled && root.project.usingAnimation
        onTriggered: root.project.usingAnimation = checked
    }

    readonly property Action animationPlay: Action {
        objectName: "animationPlayAction"
        text: enabled && !root.playback.playing ? qsTr("Play") : qsTr("Pause")
        enabled: root.animationPlayback.checked && root.playback !== null
        onTriggered: root.playback.playing = !root.playback.playing
    }

    // The animations of the animation panel, which shows while the project plays them.
    readonly property AnimationSystem animationSystem: project ? project.animationSystem : null
    readonly property bool animationsEditable: animationPlayback.checked && animationSystem !== null
    readonly property int currentAnimationIndex: animationSystem ? animationSystem.currentAnimationIndex : -1
    readonly property bool hasCurrentAnimation: animationsEditable && currentAnimationIndex >= 0
        && currentAnimationIndex < animationSystem.animationCount

    // The new animation becomes the current one.
    readonly property Action addAnimation: Action {
        objectName: "addAnimationAction"
        text: qsTr("New Animation")
        enabled: root.animationsEditable
        onTriggered: {
            root.project.addAnimation()
            root.animationSystem.currentAnimationIndex = root.animationSystem.animationCount - 1
        }
    }

    readonly property Action moveAnimationUp: Action {
        objectName: "moveAnimationUpAction"
        text: qsTr("Move Animation Up")
        enabled: root.hasCurrentAnimation && root.currentAnimationIndex > 0
        onTriggered: root.project.moveCurrentAnimationUp()
    }

    readonly property Action moveAnimationDown: Action {
        objectName: "moveAnimationDownAction"
        text: qsTr("Move Animation Down")
        enabled: root.hasCurrentAnimation && root.currentAnimationIndex < root.animationSystem.animationCount - 1
        onTriggered: root.project.moveCurrentAnimationDown()
    }

    readonly property Action duplicateAnimation: Action {
        objectName: "duplicateAnimationAction"
        text: qsTr("Duplicate Animation")
        enabled: root.hasCurrentAnimation
        onTriggered: root.project.duplicateAnimation(root.currentAnimationIndex)
    }

    readonly property Action deleteAnimation: Action {
        objectName: "deleteAnimationAction"
        text: qsTr("Delete Animation")
        enabled: root.hasCurrentAnimation
        onTriggered: root.project.removeAnimation(root.currentAnimationIndex)
    }

    readonly property Action centre: Action {
        objectName: "centreAction"
        text: qsTr("Centre")
        enabled: root.canvas !== null
        onTriggered: root.canvas.centreView()
    }

    readonly property Action zoomIn: Action {
        objectName: "zoomInAction"
        text: qsTr("Zoom In")
        enabled: root.canvas !== null
        onTriggered: root.canvas.zoomIn()
    }

    readonly property Action zoomOut: Action {
        objectName: "zoomOutAction"
        text: qsTr("Zoom Out")
        enabled: root.canvas !== null
        onTriggered: root.canvas.zoomOut()
    }

    readonly property Action splitScreen: Action {
        objectName: "splitScreenAction"
        text: qsTr("Split Screen")
        icon.source: "qrc:/images/splitscreen.png"
        checkable: true
        enabled: root.canvas !== null
        checked: enabled && root.canvas.splitScreen
        onTriggered: root.canvas.splitScreen = checked
    }

    readonly property Action splitterLocked: Action {
        objectName: "splitterLockedAction"
        text: qsTr("Lock Splitter")
        icon.source: "qrc:/images/lock-splitter.png"
        checkable: true
        enabled: root.canvas !== null && root.canvas.splitScreen
        checked: root.canvas !== null && !root.canvas.splitter.enabled
        onTriggered: root.canvas.splitter.enabled = !checked
    }

    readonly property Action scrollZoom: Action {
        objectName: "scrollZoomAction"
        text: qsTr("Scroll Zoom")
        checkable: true
        enabled: root.canvas !== null
        checked: settings.scrollZoom
        onTriggered: settings.scrollZoom = checked
    }

    readonly property Action showAnimationFrameMarkers: Action {
        objectName: "showAnimationFrameMarkersAction"
        text: qsTr("Show Animation Frame Markers")
        checkable: true
        enabled: root.isImageProjectType && root.canvas !== null && root.project.usingAnimation
        checked: enabled && root.canvas.animationMarkersVisible
        onTriggered: root.canvas.animationMarkersVisible = checked
    }

    readonly property Action fullScreen: Action {
        objectName: "fullScreenAction"
        text: qsTr("Full Screen")
        checkable: true
        checked: root.window !== null && root.window.visibility === Window.FullScreen
        onTriggered: root.window.toggleFullScreen()
    }

    readonly property Action options: Action {
        objectName: "optionsAction"
        text: qsTr("Options")
        onTriggered: root.window.optionsDialog.open()
    }

    readonly property Action onlineDocumentation: Action {
        objectName: "onlineDocumentationAction"
        text: qsTr("Online Documentation...")
        onTriggered: Qt.openUrlExternally(root.onlineDocumentationUrl)
    }

    readonly property Action about: Action {
        objectName: "aboutAction"
        text: qsTr("About Vexlo")
        onTriggered: root.window.aboutDialog.open()
    }

    // The tools: one of them is checked, the canvas's, whoever chose it. The checked action of the
    // exclusive group stays checked when it is triggered again.
    readonly property ActionGroup tools: ActionGroup {}

    readonly property TileCanvas tileCanvas: canvas as TileCanvas
    readonly property Action toolMode: Action {
        objectName: "toolModeAction"
        text: qsTr("Tile Mode")
        checkable: true
        checked: root.tileCanvas !== null && root.tileCanvas.mode === TileCanvas.TileMode
        enabled: root.canvasReady && root.tileCanvas !== null
        onTriggered: root.tileCanvas.mode = root.tileCanvas.mode === TileCanvas.TileMode
            ? TileCanvas.PixelMode : TileCanvas.TileMode
    }

    readonly property Action showGrid: Action {
        objectName: "showGridAction"
        text: qsTr("Show Grid")
        checkable: true
        enabled: root.tileCanvas !== null
        checked: enabled && root.tileCanvas.gridVisible
        onTriggered: root.tileCanvas.gridVisible = checked
    }

    readonly property Action penTool: Action {
        objectName: "penToolAction"
        text: qsTr("Pen")
        checkable: true
        checked: root.usesTool(ImageCanvas.PenTool)
        enabled: root.canvasReady
        ActionGroup.group: root.tools
        onTriggered: root.canvas.tool = ImageCanvas.PenTool
    }

    readonly property Action eyeDropperTool: Action {
        objectName: "eyeDropperToolAction"
        text: qsTr("Eyedropper")
        checkable: true
        checked: root.usesTool(ImageCanvas.EyeDropperTool)
        enabled: root.canvasReady
        ActionGroup.group: root.tools
        onTriggered: root.canvas.tool = ImageCanvas.EyeDropperTool
    }

    readonly property Action eraserTool: Action {
        objectName: "eraserToolAction"
        text: qsTr("Eraser")
        checkable: true
        checked: root.usesTool(ImageCanvas.EraserTool)
        enabled: root.canvasReady
        ActionGroup.group: root.tools
        onTriggered: root.canvas.tool = ImageCanvas.EraserTool
    }

    // Brings back whichever fill was used last, plain or textured.
    readonly property Action fillTool: Action {
        objectName: "fillToolAction"
        text: qsTr("Fill")
        icon.source: root.texturedFillLastUsed ? "qrc:/images/textured-fill.png" : "qrc:/images/fill.png"
        checkable: true
        checked: root.usesTool(ImageCanvas.FillTool) || root.usesTool(ImageCanvas.TexturedFillTool)
        enabled: root.canvasReady
        ActionGroup.group: root.tools
        onTriggered: root.canvas.tool = root.canvas.lastFillToolUsed
    }

    // Only the image canvases offer the selection.
    readonly property Action selectionTool: Action {
        objectName: "selectionToolAction"
        text: qsTr("Selection")
        icon.source: "qrc:/images/selection.png"
        checkable: true
        checked: root.usesTool(ImageCanvas.SelectionTool)
        enabled: root.canvasReady && root.isImageProjectType
        ActionGroup.group: root.tools
        onTriggered: root.canvas.tool = ImageCanvas.SelectionTool
    }

    // Notes, like the textured fill, belong to the image canvases.
    readonly property Action noteTool: Action {
        objectName: "noteToolAction"
        text: qsTr("Note")
        icon.source: "qrc:/images/note.png"
        checkable: true
        checked: root.usesTool(ImageCanvas.NoteTool)
        // Notes belong to the image canvases, like the selection.
        enabled: root.canvasReady && root.isImageProjectType
        ActionGroup.group: root.tools
        onTriggered: root.canvas.tool = ImageCanvas.NoteTool
    }

    // Which fill the fill tool brings back, chosen and marked by the last one used.
    readonly property ActionGroup fills: ActionGroup {}

    readonly property Action plainFillTool: Action {
        objectName: "plainFillToolAction"
        text: qsTr("Fill Tool")
        icon.source: "qrc:/images/fill.png"
        checkable: true
        checked: root.canvas !== null && root.canvas.lastFillToolUsed === ImageCanvas.FillTool
        enabled: root.canvasReady
        ActionGroup.group: root.fills
        onTriggered: root.canvas.tool = ImageCanvas.FillTool
    }

    readonly property Action texturedFillTool: Action {
        objectName: "texturedFillToolAction"
        text: qsTr("Textured Fill Tool")
        icon.source: "qrc:/images/textured-fill.png"
        checkable: true
        checked: root.texturedFillLastUsed
        enabled: root.canvasReady && root.isImageProjectType
        ActionGroup.group: root.fills
        onTriggered: root.canvas.tool = ImageCanvas.TexturedFillTool
    }

    readonly property Action cycleFillTools: Action {
        objectName: "cycleFillToolsAction"
        text: qsTr("Cycle Fill Tools")
        enabled: root.canvasReady && root.isImageProjectType
        onTriggered: root.canvas.cycleFillTools()
    }

    // The canvas keeps the size within its own limits.
    readonly property Action decreaseToolSize: Action {
        objectName: "decreaseToolSizeAction"
        text: qsTr("Decrease Tool Size")
        enabled: root.canvasReady
        onTriggered: root.canvas.toolSize -= 1
    }

    readonly property Action increaseToolSize: Action {
        objectName: "increaseToolSizeAction"
        text: qsTr("Increase Tool Size")
        enabled: root.canvasReady
        onTriggered: root.canvas.toolSize += 1
    }

    // Rulers, guides and notes of the canvas.
    readonly property Action showRulers: Action {
        objectName: "showRulersAction"
        text: qsTr("Show Rulers")
        icon.source: "qrc:/images/show-rulers.png"
        checkable: true
        enabled: root.canvas !== null
        checked: enabled && root.canvas.rulersVisible
        onTriggered: root.canvas.rulersVisible = checked
    }

    readonly property Action showGuides: Action {
        objectName: "showGuidesAction"
        text: qsTr("Show Guides")
        icon.source: "qrc:/images/show-guides.png"
        checkable: true
        enabled: root.canvas !== null
        checked: enabled && root.canvas.guidesVisible
        onTriggered: root.canvas.guidesVisible = checked
    }

    readonly property Action lockGuides: Action {
        objectName: "lockGuidesAction"
        text: qsTr("Lock Guides")
        icon.source: "qrc:/images/lock-guides.png"
        checkable: true
        enabled: root.canvas !== null
        checked: enabled && root.canvas.guidesLocked
        onTriggered: root.canvas.guidesLocked = checked
    }

    readonly property Action addGuides: Action {
        objectName: "addGuidesAction"
        text: qsTr("Add Guides...")
        enabled: root.canvas !== null
        onTriggered: root.window.addGuidesDialog.open()
    }

    readonly property Action deleteAllGuides: Action {
        objectName: "deleteAllGuidesAction"
        text: qsTr("Delete All Guides")
        enabled: root.canvas !== null
        onTriggered: root.canvas.removeAllGuides()
    }

    readonly property Action showNotes: Action {
        objectName: "showNotesAction"
        text: qsTr("Show Notes")
        icon.source: "qrc:/images/show-notes.png"
        checkable: true
        enabled: root.canvasReady && root.isImageProjectType
        checked: enabled && root.canvas.notesVisible
        onTriggered: root.canvas.notesVisible = checked
    }

    // The tileset swatch's pen tile moved by the keyboard. The same keys may drive image-project
    // actions (animation playback has "A" too): only tileset projects enable these.
    readonly property bool swatchNavigable: root.canvasReady && root.tileCanvas !== null

    readonly property Action swatchLeft: Action {
        objectName: "swatchLeftAction"
        text: qsTr("Move Swatch Selection Left")
        enabled: root.swatchNavigable
        onTriggered: root.tileCanvas.swatchLeft()
    }

    readonly property Action swatchRight: Action {
        objectName: "swatchRightAction"
        text: qsTr("Move Swatch Selection Right")
        enabled: root.swatchNavigable
        onTriggered: root.tileCanvas.swatchRight()
    }

    readonly property Action swatchUp: Action {
        objectName: "swatchUpAction"
        text: qsTr("Move Swatch Selection Up")
        enabled: root.swatchNavigable
        onTriggered: root.tileCanvas.swatchUp()
    }

    readonly property Action swatchDown: Action {
        objectName: "swatchDownAction"
        text: qsTr("Move Swatch Selection Down")
        enabled: root.swatchNavigable
        onTriggered: root.tileCanvas.swatchDown()
    }
}
