import QtQuick
import QtQuick.Controls

import Vexlo

// What every menu item does and when it is enabled, shared by the in-window menu bar and its
// native twin so that the two never drift apart.
QtObject {
    id: root

    required property ProjectManager projectManager
    property ImageCanvas canvas
    property var window

    readonly property Project project: projectManager.project
    readonly property int projectType: project ? project.type : 0
    readonly property bool isImageProjectType: projectType === Project.ImageType || projectType === Project.LayeredImageType
    readonly property bool isLayeredProject: projectType === Project.LayeredImageType
    readonly property bool projectLoaded: project !== null && project.loaded
    readonly property bool layersEditable: canvas !== null && isLayeredProject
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

    readonly property Action newProject: Action {
        text: qsTr("New")
        onTriggered: root.promptThen(() => root.window.createNewProject(Project.LayeredImageType), true)
    }

    readonly property Action clearRecentFiles: Action {
        text: qsTr("Clear Recent Files")
        onTriggered: settings.clearRecentFiles()
    }

    readonly property Action open: Action {
        text: qsTr("Open")
        onTriggered: root.promptThen(() => root.window.openProjectDialog.open(), true)
    }

    readonly property Action showLocation: Action {
        text: qsTr("Show Location")
        enabled: root.projectLoaded
        onTriggered: Qt.openUrlExternally(root.project.dirUrl)
    }

    readonly property Action save: Action {
        text: qsTr("Save")
        enabled: root.project !== null && root.project.canSave
        onTriggered: root.window.saveOrSaveAs()
    }

    readonly property Action saveAs: Action {
        text: qsTr("Save As")
        enabled: root.projectLoaded
        onTriggered: root.window.saveAsDialog.open()
    }

    readonly property Action exportImage: Action {
        text: qsTr("Export")
        enabled: root.projectLoaded && root.isLayeredProject
        onTriggered: root.window.exportAsDialog.open()
    }

    readonly property Action autoExport: Action {
        text: qsTr("Auto Export")
        checkable: true
        enabled: root.projectLoaded && root.isLayeredProject
        checked: enabled && root.project.autoExportEnabled
        onTriggered: root.project.autoExportEnabled = !root.project.autoExportEnabled
    }

    readonly property Action close: Action {
        text: qsTr("Close")
        enabled: root.projectLoaded
        onTriggered: root.promptThen(() => root.project.close())
    }

    readonly property Action revert: Action {
        text: qsTr("Revert")
        enabled: root.projectLoaded && root.project.unsavedChanges
        onTriggered: root.project.revert()
    }

    readonly property Action quit: Action {
        text: qsTr("Quit Vexlo")
        onTriggered: root.promptThen(root.window.quit)
    }

    readonly property Action undo: Action {
        text: qsTr("Undo")
        enabled: root.project !== null && root.canvas !== null && root.project.undoStack.canUndo
        onTriggered: root.project.undoStack.undo()
    }

    readonly property Action redo: Action {
        text: qsTr("Redo")
        enabled: root.project !== null && root.project.undoStack.canRedo
        onTriggered: root.project.undoStack.redo()
    }

    readonly property Action addNewLayer: Action {
        text: qsTr("New Layer")
        enabled: root.layersEditable
        onTriggered: root.project.addNewLayer()
    }

    readonly property Action moveLayerUp: Action {
        text: qsTr("Move Layer Up")
        enabled: root.layersEditable && root.project.currentLayerIndex > 0
        onTriggered: root.project.moveCurrentLayerUp()
    }

    readonly property Action moveLayerDown: Action {
        text: qsTr("Move Layer Down")
        enabled: root.layersEditable && root.project.currentLayerIndex < root.project.layerCount - 1
        onTriggered: root.project.moveCurrentLayerDown()
    }

    readonly property Action mergeLayerUp: Action {
        text: qsTr("Merge Layer Up")
        enabled: root.layersEditable && root.project.currentLayerIndex > 0
        onTriggered: root.project.mergeCurrentLayerUp()
    }

    readonly property Action mergeLayerDown: Action {
        text: qsTr("Merge Layer Down")
        enabled: root.layersEditable && root.project.currentLayerIndex < root.project.layerCount - 1
        onTriggered: root.project.mergeCurrentLayerDown()
    }

    readonly property Action animationPlayback: Action {
        text: qsTr("Animation Playback")
        checkable: true
        enabled: root.isImageProjectType && root.canvas !== null
        checked: enabled && root.project.usingAnimation
        onTriggered: root.project.usingAnimation = checked
    }

    readonly property Action animationPlay: Action {
        text: enabled && !root.playback.playing ? qsTr("Play") : qsTr("Pause")
        enabled: root.animationPlayback.checked && root.playback !== null
        onTriggered: root.playback.playing = !root.playback.playing
    }

    readonly property Action centre: Action {
        text: qsTr("Centre")
        enabled: root.canvas !== null
        onTriggered: root.canvas.centreView()
    }

    readonly property Action splitScreen: Action {
        text: qsTr("Split Screen")
        checkable: true
        enabled: root.canvas !== null
        checked: enabled && root.canvas.splitScreen
        onTriggered: root.canvas.splitScreen = checked
    }

    readonly property Action splitterLocked: Action {
        text: qsTr("Lock Splitter")
        checkable: true
        enabled: root.canvas !== null && root.canvas.splitScreen
        checked: root.canvas !== null && !root.canvas.splitter.enabled
        onTriggered: root.canvas.splitter.enabled = !checked
    }

    readonly property Action scrollZoom: Action {
        text: qsTr("Scroll Zoom")
        checkable: true
        enabled: root.canvas !== null
        checked: settings.scrollZoom
        onTriggered: settings.scrollZoom = checked
    }

    readonly property Action showAnimationFrameMarkers: Action {
        text: qsTr("Show Animation Frame Markers")
        checkable: true
        enabled: root.isImageProjectType && root.canvas !== null && root.project.usingAnimation
        checked: enabled && root.canvas.animationMarkersVisible
        onTriggered: root.canvas.animationMarkersVisible = checked
    }

    readonly property Action onlineDocumentation: Action {
        text: qsTr("Online Documentation...")
        onTriggered: Qt.openUrlExternally(root.onlineDocumentationUrl)
    }

    readonly property Action about: Action {
        text: qsTr("About Vexlo")
        onTriggered: root.window.aboutDialog.open()
    }
}
