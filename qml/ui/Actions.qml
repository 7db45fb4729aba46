import QtQuick
import QtQuick.Controls

import Vexlo

// Every action of the user interface, each defined once with its text, icon, enabled rule and
// checked state: the menu bars, the tool bar and the keyboard shortcuts (Shortcuts.qml) all
// trigger these.
QtObject {
    id: root
    objectName: "actions"

    required property EditorState editorState
    required property WindowDialogs dialogs
    required property ApplicationWindow window

    readonly property LayeredImageProject layeredProject: editorState.project as LayeredImageProject
    readonly property bool layersEditable: editorState.canvas !== null && layeredProject !== null
    // Never while a button is held on the canvas or a selection exists, so that neither a stroke
    // nor a selection is split across two layers.
    readonly property bool layerSelectable: layersEditable && layeredProject.loaded
        && editorState.canvas.mouseButtonPressed === Qt.NoButton && !editorState.canvas.hasSelection
    // The selection's actions work on image and layered image projects.
    readonly property bool selectionEditable: editorState.canvasReady && editorState.isImageProjectType
    readonly property bool hasSelection: selectionEditable && editorState.canvas.hasSelection
    readonly property bool texturedFillLastUsed: editorState.canvas !== null && editorState.canvas.lastFillToolUsed === ImageCanvas.TexturedFillTool
    readonly property var playback: editorState.project && editorState.project.animationSystem
        ? editorState.project.animationSystem.currentAnimationPlayback : null

    readonly property url onlineDocumentationUrl: "https://vexlo.org/documentation/"

    property int oldWindowVisibility: Window.Windowed

    function promptThen(action, skipChangesConfirmationIfNoProject) {
        dialogs.saveChanges.doIfChangesSavedOrDiscarded(action, skipChangesConfirmationIfNoProject)
    }

    // A project that fails to open never replaces the current one (see ProjectManager).
    function loadProject(url) {
        const projectManager = editorState.projectManager
        projectManager.beginCreation(projectManager.projectTypeForUrl(url))
        const temporaryProject = projectManager.temporaryProject
        if (temporaryProject)
            temporaryProject.load(url)
        projectManager.completeCreation()
    }

    // Loading at once would replace the recent-file items while their menu still handles the click.
    function openRecentFile(path) {
        promptThen(() => Qt.callLater(loadProject, path), true)
    }

    function saveOrSaveAs() {
        if (editorState.project.url.toString().length > 0)
            editorState.project.save()
        else
            dialogs.saveAs.open()
    }

    // Qt.quit() would first ask every window to close, and the window refuses (it asks to save
    // the changes first, through this action), so the event loop is left directly.
    function quitApplication() {
        Qt.exit(0)
    }

    function toggleFullScreen() {
        if (window.visibility === Window.FullScreen) {
            window.visibility = oldWindowVisibility
        } else {
            oldWindowVisibility = window.visibility
            window.visibility = Window.FullScreen
        }
    }

    function usesTool(tool) {
        return editorState.canvas !== null && editorState.canvas.tool === tool
    }

    readonly property Action newProject: Action {
        objectName: "newAction"
        text: qsTr("New")
        onTriggered: root.promptThen(() => root.dialogs.newProject.open(), true)
    }

    readonly property Action clearRecentFiles: Action {
        objectName: "clearRecentFilesAction"
        text: qsTr("Clear Recent Files")
        onTriggered: settings.clearRecentFiles()
    }

    readonly property Action open: Action {
        objectName: "openAction"
        text: qsTr("Open")
        onTriggered: root.promptThen(() => root.dialogs.openProject.open(), true)
    }

    readonly property Action showLocation: Action {
        objectName: "showLocationAction"
        text: qsTr("Show Location")
        enabled: root.editorState.projectLoaded
        onTriggered: Qt.openUrlExternally(root.editorState.project.dirUrl)
    }

    readonly property Action save: Action {
        objectName: "saveAction"
        text: qsTr("Save")
        enabled: root.editorState.project !== null && root.editorState.project.canSave
        onTriggered: root.saveOrSaveAs()
    }

    readonly property Action saveAs: Action {
        objectName: "saveAsAction"
        text: qsTr("Save As")
        enabled: root.editorState.projectLoaded
        onTriggered: root.dialogs.saveAs.open()
    }

    readonly property Action exportImage: Action {
        objectName: "exportAction"
        text: qsTr("Export")
        enabled: root.editorState.projectLoaded && root.editorState.isLayeredImageProjectType
        onTriggered: root.dialogs.exportAs.open()
    }

    readonly property Action autoExport: Action {
        objectName: "autoExportAction"
        text: qsTr("Auto Export")
        checkable: true
        enabled: root.editorState.projectLoaded && root.layeredProject !== null
        checked: enabled && root.layeredProject.autoExportEnabled
        onTriggered: root.layeredProject.autoExportEnabled = !root.layeredProject.autoExportEnabled
    }

    readonly property Action close: Action {
        objectName: "closeAction"
        text: qsTr("Close")
        enabled: root.editorState.projectLoaded
        onTriggered: root.promptThen(() => root.editorState.project.close())
    }

    readonly property Action revert: Action {
        objectName: "revertAction"
        text: qsTr("Revert")
        enabled: root.editorState.projectLoaded && root.editorState.project.unsavedChanges
        onTriggered: root.editorState.project.revert()
    }

    readonly property Action quit: Action {
        objectName: "quitAction"
        text: qsTr("Quit Vexlo")
        onTriggered: root.promptThen(root.quitApplication)
    }

    readonly property Action undo: Action {
        objectName: "undoAction"
        text: qsTr("Undo")
        // A changed selection that is not committed yet can be undone too.
        enabled: root.editorState.project !== null && root.editorState.canvas !== null
            && (root.editorState.project.undoStack.canUndo || root.editorState.canvas.hasModifiedSelection)
        onTriggered: root.editorState.canvas.undo()
    }

    readonly property Action redo: Action {
        objectName: "redoAction"
        text: qsTr("Redo")
        enabled: root.editorState.project !== null && root.editorState.canvas !== null && root.editorState.project.undoStack.canRedo
        onTriggered: root.editorState.canvas.redo()
    }

    readonly property Action copy: Action {
        objectName: "copyAction"
        text: qsTr("Copy")
        enabled: root.hasSelection
        onTriggered: root.editorState.canvas.copySelection()
    }

    readonly property Action paste: Action {
        objectName: "pasteAction"
        text: qsTr("Paste")
        enabled: root.selectionEditable
        onTriggered: root.editorState.canvas.paste()
    }

    readonly property Action selectAll: Action {
        objectName: "selectAllAction"
        text: qsTr("Select All")
        enabled: root.selectionEditable
        onTriggered: root.editorState.canvas.selectAll()
    }

    readonly property Action deleteSelection: Action {
        objectName: "deleteAction"
        text: qsTr("Delete")
        enabled: root.selectionEditable
        onTriggered: root.editorState.canvas.deleteSelectionOrContents()
    }

    readonly property Action rotateClockwise: Action {
        objectName: "rotateClockwiseAction"
        text: qsTr("Rotate 90° Clockwise")
        icon.source: "qrc:/images/rotate-90-cw.png"
        enabled: root.hasSelection
        onTriggered: root.editorState.canvas.rotateSelection(90)
    }

    readonly property Action rotateCounterClockwise: Action {
        objectName: "rotateCounterClockwiseAction"
        text: qsTr("Rotate 90° Counter Clockwise")
        icon.source: "qrc:/images/rotate-90-ccw.png"
        enabled: root.hasSelection
        onTriggered: root.editorState.canvas.rotateSelection(-90)
    }

    readonly property Action flipHorizontally: Action {
        objectName: "flipHorizontallyAction"
        text: qsTr("Flip Horizontally")
        icon.source: "qrc:/images/flip-horizontally.png"
        enabled: root.hasSelection
        onTriggered: root.editorState.canvas.flipSelection(Qt.Horizontal)
    }

    readonly property Action flipVertically: Action {
        objectName: "flipVerticallyAction"
        text: qsTr("Flip Vertically")
        icon.source: "qrc:/images/flip-vertically.png"
        enabled: root.hasSelection
        onTriggered: root.editorState.canvas.flipSelection(Qt.Vertical)
    }

    readonly property Action hueSaturation: Action {
        objectName: "hueSaturationAction"
        text: qsTr("Hue/Saturation...")
        enabled: root.hasSelection
        onTriggered: root.dialogs.hueSaturation.open()
    }

    readonly property Action opacity: Action {
        objectName: "opacityAction"
        text: qsTr("Opacity...")
        enabled: root.hasSelection
        onTriggered: root.dialogs.opacity.open()
    }

    readonly property Action cropToSelection: Action {
        objectName: "cropToSelectionAction"
        text: qsTr("Crop to Selection")
        icon.source: "qrc:/images/crop-to-selection.png"
        enabled: root.hasSelection
        onTriggered: root.editorState.project.crop(root.editorState.canvas.selectionArea)
    }

    function toggleSnapFlag(flag) {
        editorState.canvas.snapSelectionsTo = editorState.canvas.snapSelectionsTo ^ flag
    }

    readonly property Action snapSelectionsToGuides: Action {
        objectName: "snapSelectionsToGuidesAction"
        text: qsTr("Guides")
        checkable: true
        enabled: root.editorState.canvas !== null
        checked: enabled && (root.editorState.canvas.snapSelectionsTo & ImageCanvas.SnapToGuides) !== 0
        onTriggered: root.toggleSnapFlag(ImageCanvas.SnapToGuides)
    }

    readonly property Action snapSelectionsToCanvasEdges: Action {
        objectName: "snapSelectionsToCanvasEdgesAction"
        text: qsTr("Canvas Edges")
        checkable: true
        enabled: root.editorState.canvas !== null
        checked: enabled && (root.editorState.canvas.snapSelectionsTo & ImageCanvas.SnapToCanvasEdges) !== 0
        onTriggered: root.toggleSnapFlag(ImageCanvas.SnapToCanvasEdges)
    }

    readonly property Action snapSelectionsToAll: Action {
        objectName: "snapSelectionsToAllAction"
        text: qsTr("All")
        enabled: root.editorState.canvas !== null && root.editorState.canvas.snapSelectionsTo !== ImageCanvas.SnapToAll
        onTriggered: root.editorState.canvas.snapSelectionsTo = ImageCanvas.SnapToAll
    }

    readonly property Action snapSelectionsToNone: Action {
        objectName: "snapSelectionsToNoneAction"
        text: qsTr("None")
        enabled: root.editorState.canvas !== null && root.editorState.canvas.snapSelectionsTo !== ImageCanvas.SnapToNone
        onTriggered: root.editorState.canvas.snapSelectionsTo = ImageCanvas.SnapToNone
    }

    readonly property Action addSelectedColoursToTexturedFillSwatch: Action {
        objectName: "addSelectedColoursToTexturedFillSwatchAction"
        text: qsTr("Add to Textured Fill Swatch...")
        enabled: root.hasSelection
        onTriggered: {
            root.editorState.canvas.addSelectedColoursToTexturedFillSwatch()
            root.editorState.canvas.texturedFillParameters.type = TexturedFillParameters.SwatchFillType
            root.dialogs.texturedFillSettings.open()
        }
    }

    readonly property Action texturedFillSettings: Action {
        objectName: "texturedFillSettingsAction"
        text: qsTr("Textured Fill Settings...")
        enabled: root.editorState.canvas !== null && root.editorState.isImageProjectType
        onTriggered: root.dialogs.texturedFillSettings.open()
    }

    readonly property Action copyAcrossLayers: Action {
        objectName: "copyAcrossLayersAction"
        text: qsTr("Copy Across Layers")
        enabled: root.layersEditable && root.editorState.canvas.hasSelection
        onTriggered: root.layeredProject.copyAcrossLayers(root.editorState.canvas.selectionArea)
    }

    readonly property Action pasteAcrossLayers: Action {
        objectName: "pasteAcrossLayersAction"
        text: qsTr("Paste Across Layers...")
        enabled: root.layersEditable && Clipboard.copiedLayerCount > 0
        onTriggered: root.dialogs.pasteAcrossLayers.openOrError()
    }

    readonly property Action resizeCanvas: Action {
        objectName: "resizeCanvasAction"
        text: qsTr("Canvas Size...")
        icon.source: "qrc:/images/change-canvas-size.png"
        enabled: root.editorState.canvasReady
        onTriggered: root.dialogs.canvasSize.open()
    }

    readonly property Action resizeImage: Action {
        objectName: "resizeImageAction"
        text: qsTr("Image Size...")
        icon.source: "qrc:/images/change-image-size.png"
        enabled: root.editorState.canvasReady && root.editorState.isImageProjectType
        onTriggered: root.dialogs.imageSize.open()
    }

    readonly property Action moveContents: Action {
        objectName: "moveContentsAction"
        text: qsTr("Move Contents...")
        enabled: root.editorState.canvasReady && root.editorState.isLayeredImageProjectType
        onTriggered: root.dialogs.moveContents.open()
    }

    readonly property Action rearrangeContentsIntoGrid: Action {
        objectName: "rearrangeContentsIntoGridAction"
        text: qsTr("Rearrange Contents Into Grid...")
        enabled: root.editorState.canvasReady && root.editorState.isImageProjectType
        onTriggered: root.dialogs.rearrangeContentsIntoGrid.open()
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
        enabled: root.editorState.isImageProjectType && root.editorState.canvas !== null
        checked: enabled && root.editorState.project.usingAnimation
        onTriggered: root.editorState.project.usingAnimation = checked
    }

    readonly property Action animationPlay: Action {
        objectName: "animationPlayAction"
        text: enabled && !root.playback.playing ? qsTr("Play") : qsTr("Pause")
        enabled: root.animationPlayback.checked && root.playback !== null
        onTriggered: root.playback.playing = !root.playback.playing
    }

    // The animations of the animation panel, which shows while the project plays them.
    readonly property AnimationSystem animationSystem: editorState.project ? editorState.project.animationSystem : null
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
            root.editorState.project.addAnimation()
            root.animationSystem.currentAnimationIndex = root.animationSystem.animationCount - 1
        }
    }

    readonly property Action moveAnimationUp: Action {
        objectName: "moveAnimationUpAction"
        text: qsTr("Move Animation Up")
        enabled: root.hasCurrentAnimation && root.currentAnimationIndex > 0
        onTriggered: root.editorState.project.moveCurrentAnimationUp()
    }

    readonly property Action moveAnimationDown: Action {
        objectName: "moveAnimationDownAction"
        text: qsTr("Move Animation Down")
        enabled: root.hasCurrentAnimation && root.currentAnimationIndex < root.animationSystem.animationCount - 1
        onTriggered: root.editorState.project.moveCurrentAnimationDown()
    }

    readonly property Action duplicateAnimation: Action {
        objectName: "duplicateAnimationAction"
        text: qsTr("Duplicate Animation")
        enabled: root.hasCurrentAnimation
        onTriggered: root.editorState.project.duplicateAnimation(root.currentAnimationIndex)
    }

    readonly property Action deleteAnimation: Action {
        objectName: "deleteAnimationAction"
        text: qsTr("Delete Animation")
        enabled: root.hasCurrentAnimation
        onTriggered: root.editorState.project.removeAnimation(root.currentAnimationIndex)
    }

    readonly property Action centre: Action {
        objectName: "centreAction"
        text: qsTr("Centre")
        enabled: root.editorState.canvas !== null
        onTriggered: root.editorState.canvas.centreView()
    }

    readonly property Action zoomIn: Action {
        objectName: "zoomInAction"
        text: qsTr("Zoom In")
        enabled: root.editorState.canvas !== null
        onTriggered: root.editorState.canvas.zoomIn()
    }

    readonly property Action zoomOut: Action {
        objectName: "zoomOutAction"
        text: qsTr("Zoom Out")
        enabled: root.editorState.canvas !== null
        onTriggered: root.editorState.canvas.zoomOut()
    }

    readonly property Action splitScreen: Action {
        objectName: "splitScreenAction"
        text: qsTr("Split Screen")
        icon.source: "qrc:/images/splitscreen.png"
        checkable: true
        enabled: root.editorState.canvas !== null
        checked: enabled && root.editorState.canvas.splitScreen
        onTriggered: root.editorState.canvas.splitScreen = checked
    }

    readonly property Action splitterLocked: Action {
        objectName: "splitterLockedAction"
        text: qsTr("Lock Splitter")
        icon.source: "qrc:/images/lock-splitter.png"
        checkable: true
        enabled: root.editorState.canvas !== null && root.editorState.canvas.splitScreen
        checked: root.editorState.canvas !== null && !root.editorState.canvas.splitter.enabled
        onTriggered: root.editorState.canvas.splitter.enabled = !checked
    }

    readonly property Action scrollZoom: Action {
        objectName: "scrollZoomAction"
        text: qsTr("Scroll Zoom")
        checkable: true
        enabled: root.editorState.canvas !== null
        checked: settings.scrollZoom
        onTriggered: settings.scrollZoom = checked
    }

    readonly property Action showAnimationFrameMarkers: Action {
        objectName: "showAnimationFrameMarkersAction"
        text: qsTr("Show Animation Frame Markers")
        checkable: true
        enabled: root.editorState.isImageProjectType && root.editorState.canvas !== null && root.editorState.project.usingAnimation
        checked: enabled && root.editorState.canvas.animationMarkersVisible
        onTriggered: root.editorState.canvas.animationMarkersVisible = checked
    }

    readonly property Action fullScreen: Action {
        objectName: "fullScreenAction"
        text: qsTr("Full Screen")
        checkable: true
        checked: root.window.visibility === Window.FullScreen
        onTriggered: root.toggleFullScreen()
    }

    readonly property Action options: Action {
        objectName: "optionsAction"
        text: qsTr("Options")
        onTriggered: root.dialogs.options.open()
    }

    readonly property Action onlineDocumentation: Action {
        objectName: "onlineDocumentationAction"
        text: qsTr("Online Documentation...")
        onTriggered: Qt.openUrlExternally(root.onlineDocumentationUrl)
    }

    readonly property Action about: Action {
        objectName: "aboutAction"
        text: qsTr("About Vexlo")
        onTriggered: root.dialogs.about.open()
    }

    // The tools: one of them is checked, the canvas's, whoever chose it. The checked action of the
    // exclusive group stays checked when it is triggered again.
    readonly property ActionGroup tools: ActionGroup {}

    readonly property TileCanvas tileCanvas: editorState.canvas as TileCanvas
    readonly property Action toolMode: Action {
        objectName: "toolModeAction"
        text: qsTr("Tile Mode")
        checkable: true
        checked: root.tileCanvas !== null && root.tileCanvas.mode === TileCanvas.TileMode
        enabled: root.editorState.canvasReady && root.tileCanvas !== null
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
        enabled: root.editorState.canvasReady
        ActionGroup.group: root.tools
        onTriggered: root.editorState.canvas.tool = ImageCanvas.PenTool
    }

    readonly property Action eyeDropperTool: Action {
        objectName: "eyeDropperToolAction"
        text: qsTr("Eyedropper")
        checkable: true
        checked: root.usesTool(ImageCanvas.EyeDropperTool)
        enabled: root.editorState.canvasReady
        ActionGroup.group: root.tools
        onTriggered: root.editorState.canvas.tool = ImageCanvas.EyeDropperTool
    }

    readonly property Action eraserTool: Action {
        objectName: "eraserToolAction"
        text: qsTr("Eraser")
        checkable: true
        checked: root.usesTool(ImageCanvas.EraserTool)
        enabled: root.editorState.canvasReady
        ActionGroup.group: root.tools
        onTriggered: root.editorState.canvas.tool = ImageCanvas.EraserTool
    }

    // Brings back whichever fill was used last, plain or textured.
    readonly property Action fillTool: Action {
        objectName: "fillToolAction"
        text: qsTr("Fill")
        icon.source: root.texturedFillLastUsed ? "qrc:/images/textured-fill.png" : "qrc:/images/fill.png"
        checkable: true
        checked: root.usesTool(ImageCanvas.FillTool) || root.usesTool(ImageCanvas.TexturedFillTool)
        enabled: root.editorState.canvasReady
        ActionGroup.group: root.tools
        onTriggered: root.editorState.canvas.tool = root.editorState.canvas.lastFillToolUsed
    }

    // Only the image canvases offer the selection.
    readonly property Action selectionTool: Action {
        objectName: "selectionToolAction"
        text: qsTr("Selection")
        icon.source: "qrc:/images/selection.png"
        checkable: true
        checked: root.usesTool(ImageCanvas.SelectionTool)
        enabled: root.editorState.canvasReady && root.editorState.isImageProjectType
        ActionGroup.group: root.tools
        onTriggered: root.editorState.canvas.tool = ImageCanvas.SelectionTool
    }

    // Notes, like the textured fill, belong to the image canvases.
    readonly property Action noteTool: Action {
        objectName: "noteToolAction"
        text: qsTr("Note")
        icon.source: "qrc:/images/note.png"
        checkable: true
        checked: root.usesTool(ImageCanvas.NoteTool)
        // Notes belong to the image canvases, like the selection.
        enabled: root.editorState.canvasReady && root.editorState.isImageProjectType
        ActionGroup.group: root.tools
        onTriggered: root.editorState.canvas.tool = ImageCanvas.NoteTool
    }

    // Which fill the fill tool brings back, chosen and marked by the last one used.
    readonly property ActionGroup fills: ActionGroup {}

    readonly property Action plainFillTool: Action {
        objectName: "plainFillToolAction"
        text: qsTr("Fill Tool")
        icon.source: "qrc:/images/fill.png"
        checkable: true
        checked: root.editorState.canvas !== null && root.editorState.canvas.lastFillToolUsed === ImageCanvas.FillTool
        enabled: root.editorState.canvasReady
        ActionGroup.group: root.fills
        onTriggered: root.editorState.canvas.tool = ImageCanvas.FillTool
    }

    readonly property Action texturedFillTool: Action {
        objectName: "texturedFillToolAction"
        text: qsTr("Textured Fill Tool")
        icon.source: "qrc:/images/textured-fill.png"
        checkable: true
        checked: root.texturedFillLastUsed
        enabled: root.editorState.canvasReady && root.editorState.isImageProjectType
        ActionGroup.group: root.fills
        onTriggered: root.editorState.canvas.tool = ImageCanvas.TexturedFillTool
    }

    readonly property Action cycleFillTools: Action {
        objectName: "cycleFillToolsAction"
        text: qsTr("Cycle Fill Tools")
        enabled: root.editorState.canvasReady && root.editorState.isImageProjectType
        onTriggered: root.editorState.canvas.cycleFillTools()
    }

    // The canvas keeps the size within its own limits.
    readonly property Action decreaseToolSize: Action {
        objectName: "decreaseToolSizeAction"
        text: qsTr("Decrease Tool Size")
        enabled: root.editorState.canvasReady
        onTriggered: root.editorState.canvas.toolSize -= 1
    }

    readonly property Action increaseToolSize: Action {
        objectName: "increaseToolSizeAction"
        text: qsTr("Increase Tool Size")
        enabled: root.editorState.canvasReady
        onTriggered: root.editorState.canvas.toolSize += 1
    }

    // Rulers, guides and notes of the canvas.
    readonly property Action showRulers: Action {
        objectName: "showRulersAction"
        text: qsTr("Show Rulers")
        icon.source: "qrc:/images/show-rulers.png"
        checkable: true
        enabled: root.editorState.canvas !== null
        checked: enabled && root.editorState.canvas.rulersVisible
        onTriggered: root.editorState.canvas.rulersVisible = checked
    }

    readonly property Action showGuides: Action {
        objectName: "showGuidesAction"
        text: qsTr("Show Guides")
        icon.source: "qrc:/images/show-guides.png"
        checkable: true
        enabled: root.editorState.canvas !== null
        checked: enabled && root.editorState.canvas.guidesVisible
        onTriggered: root.editorState.canvas.guidesVisible = checked
    }

    readonly property Action lockGuides: Action {
        objectName: "lockGuidesAction"
        text: qsTr("Lock Guides")
        icon.source: "qrc:/images/lock-guides.png"
        checkable: true
        enabled: root.editorState.canvas !== null
        checked: enabled && root.editorState.canvas.guidesLocked
        onTriggered: root.editorState.canvas.guidesLocked = checked
    }

    readonly property Action addGuides: Action {
        objectName: "addGuidesAction"
        text: qsTr("Add Guides...")
        enabled: root.editorState.canvas !== null
        onTriggered: root.dialogs.addGuides.open()
    }

    readonly property Action deleteAllGuides: Action {
        objectName: "deleteAllGuidesAction"
        text: qsTr("Delete All Guides")
        enabled: root.editorState.canvas !== null
        onTriggered: root.editorState.canvas.removeAllGuides()
    }

    readonly property Action showNotes: Action {
        objectName: "showNotesAction"
        text: qsTr("Show Notes")
        icon.source: "qrc:/images/show-notes.png"
        checkable: true
        enabled: root.editorState.canvasReady && root.editorState.isImageProjectType
        checked: enabled && root.editorState.canvas.notesVisible
        onTriggered: root.editorState.canvas.notesVisible = checked
    }

    // The tileset swatch's pen tile moved by the keyboard. The same keys may drive image-project
    // actions (animation playback has "A" too): only tileset projects enable these.
    readonly property bool swatchNavigable: root.editorState.canvasReady && root.tileCanvas !== null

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
