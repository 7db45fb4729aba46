import QtCore
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Qt.labs.platform as Platform

import Vexlo

import "ui" as Ui

ApplicationWindow {
    id: window
    objectName: "window"
    width: 1200
    height: 800
    visible: true
    opacity: settings.windowOpacity
    title: !project || !project.loaded ? ""
        : (project.url.toString().length > 0 ? project.displayUrl : qsTr("Untitled")) + (project.unsavedChanges ? "*" : "")

    required property ProjectManager projectManager
    readonly property Project project: projectManager.project
    readonly property int projectType: project && projectManager.ready ? project.type : 0
    readonly property bool isImageProjectType: projectType === Project.ImageType || projectType === Project.LayeredImageType
    readonly property bool isLayeredImageProjectType: projectType === Project.LayeredImageType
    readonly property ImageCanvas canvas: canvasContainer.canvas
    property int oldWindowVisibility: Window.Windowed

    readonly property var imageFilters: [qsTr("PNG files (*.png)"), qsTr("BMP files (*.bmp)")]
    readonly property var layeredImageFilters: [qsTr("VLP files (*.vlp)")]
    readonly property var tilesetFilters: [qsTr("VTP files (*.vtp)")]

    property alias errorPopup: errorPopup
    property alias saveChangesDialog: saveChangesDialog
    property alias openProjectDialog: openProjectDialog
    property alias saveAsDialog: saveAsDialog
    property alias exportAsDialog: exportAsDialog
    property alias aboutDialog: aboutDialog

    function nameFiltersForType(type) {
        if (type === Project.ImageType)
            return imageFilters
        if (type === Project.LayeredImageType)
            return layeredImageFilters
        return tilesetFilters
    }

    // Until the new-project popups exist, every new project takes the values those popups start with.
    function createNewProject(type) {
        projectManager.beginCreation(type)
        const temporaryProject = projectManager.temporaryProject
        if (temporaryProject)
            temporaryProject.createNew(256, 256, false)
        projectManager.completeCreation()
    }

    function loadProject(url) {
        projectManager.beginCreation(projectManager.projectTypeForUrl(url))
        const temporaryProject = projectManager.temporaryProject
        if (temporaryProject)
            temporaryProject.load(url)
        projectManager.completeCreation()
    }

    function saveOrSaveAs() {
        if (project.url.toString().length > 0)
            project.save()
        else
            saveAsDialog.open()
    }

    function toggleFullScreen() {
        if (visibility === Window.FullScreen) {
            visibility = oldWindowVisibility
        } else {
            oldWindowVisibility = visibility
            visibility = Window.FullScreen
        }
    }

    // Switches off the layer effects under the item, which then draws plainly.
    function disableLayerEffects(item) {
        if (item.layer.effect)
            item.layer.enabled = false
        for (let i = 0; i < item.children.length; ++i)
            disableLayerEffects(item.children[i])
    }

    // Qt.quit() would first ask every window to close, and this one refuses (see onClosing), so
    // the event loop is left directly.
    function quit() {
        Qt.exit(0)
    }

    Component.onCompleted: {
        // The tool bar's background is drawn through a shadow effect too (see the overlay below).
        disableLayerEffects(toolBar)

        if (windowSettings.windowVisibility === Window.Maximized || windowSettings.windowVisibility === Window.FullScreen)
            visibility = windowSettings.windowVisibility

        // Only now does the error popup exist to show a start-up failure.
        if (settings.loadLastOnStartup && settings.recentFiles.length > 0)
            loadProject(settings.recentFiles[0])
        else
            createNewProject(Project.LayeredImageType)
    }

    // The editor renders with the software scene graph, which cannot run shader effects, and the
    // style draws the backgrounds of menus, popups and dialogs through one (their shadow): they
    // would show no background at all. Every popup is shown in the window's overlay, so the
    // effects are switched off there.
    Connections {
        target: window.Overlay.overlay
        function onChildrenChanged() { window.disableLayerEffects(window.Overlay.overlay) }
    }

    // A hidden or minimised window is never stored, or the next run would start out of sight.
    onVisibilityChanged: newVisibility => {
        if (newVisibility !== Window.Hidden && newVisibility !== Window.Minimized)
            windowSettings.windowVisibility = newVisibility
    }

    // The window never closes by itself: unsaved changes are dealt with first, then the
    // application quits through its event loop.
    onClosing: close => {
        close.accepted = false
        saveChangesDialog.doIfChangesSavedOrDiscarded(quit)
    }

    Settings {
        id: windowSettings
        property alias windowX: window.x
        property alias windowY: window.y
        property alias windowWidth: window.width
        property alias windowHeight: window.height
        property int windowVisibility: Window.Windowed
    }

    Connections {
        target: projectManager
        function onCreationFailed(errorMessage) { errorPopup.showError(errorMessage) }
    }

    Connections {
        target: window.project
        function onErrorOccurred(errorMessage) { errorPopup.showError(errorMessage) }
    }

    Connections {
        target: window.canvas
        function onErrorOccurred(errorMessage) { errorPopup.showError(errorMessage) }
    }

    Ui.UiStateSerialisation {
        project: window.project
        onReadyToLoad: {
            if (project.uiState.contains("mainSplitViewState")) {
                mainSplitView.restoreState(project.uiState.base64ToBinary(project.uiState.value("mainSplitViewState")))
                panelSplitView.restoreState(project.uiState.base64ToBinary(project.uiState.value("panelSplitViewState")))
            } else {
                panelSplitView.SplitView.preferredWidth = panelSplitView.defaultPreferredWidth
            }
        }
        onReadyToSave: {
            project.uiState.setValue("mainSplitViewState", project.uiState.binaryToBase64(mainSplitView.saveState()))
            project.uiState.setValue("panelSplitViewState", project.uiState.binaryToBase64(panelSplitView.saveState()))
        }
    }

    menuBar: Ui.MenuBar {
        projectManager: window.projectManager
        canvas: window.canvas
        window: window
    }

    header: Ui.ToolBar {
        id: toolBar
        objectName: "toolBar"
        project: window.project
        canvas: window.canvas
        window: window
    }

    SplitView {
        id: mainSplitView
        objectName: "mainSplitView"
        anchors.fill: parent

        handle: Item {
            implicitWidth: 4
        }

        Ui.CanvasContainer {
            id: canvasContainer
            focus: true
            projectManager: window.projectManager
            checkedToolButton: toolBar.toolButtonGroup.checkedButton

            SplitView.preferredWidth: window.width / 3
            SplitView.fillWidth: true
        }

        SplitView {
            id: panelSplitView
            objectName: "panelSplitView"
            orientation: Qt.Vertical

            readonly property int defaultPreferredWidth: 240

            SplitView.minimumWidth: 200
            SplitView.preferredWidth: defaultPreferredWidth
            SplitView.maximumWidth: window.width / 3

            handle: Item {
                implicitHeight: 4
            }

            Item {
                SplitView.fillHeight: true
            }
        }
    }

    Ui.Shortcuts {
        projectManager: window.projectManager
        window: window
        canvasContainer: canvasContainer
        canvas: window.canvas
        saveChangesDialog: saveChangesDialog
    }

    Ui.ErrorPopup {
        id: errorPopup
        anchors.centerIn: parent
    }

    Ui.SaveChangesDialog {
        id: saveChangesDialog
        anchors.centerIn: parent
        project: window.project
        saveAsDialog: saveAsDialog
    }

    Ui.AboutDialog {
        id: aboutDialog
        anchors.centerIn: parent
    }

    Platform.FileDialog {
        id: openProjectDialog
        objectName: "openProjectDialog"
        fileMode: Platform.FileDialog.OpenFile
        nameFilters: [qsTr("All files (*)")].concat(window.imageFilters, window.layeredImageFilters, window.tilesetFilters)
        defaultSuffix: projectManager.projectExtensionForType(Project.ImageType)
        folder: window.project && window.project.loaded ? window.project.dirUrl : ""
        onAccepted: window.loadProject(file)
    }

    Platform.FileDialog {
        id: saveAsDialog
        objectName: "saveAsDialog"
        fileMode: Platform.FileDialog.SaveFile
        nameFilters: window.nameFiltersForType(window.projectType)
        defaultSuffix: projectManager.projectExtensionForType(window.projectType)
        onAccepted: window.project.saveAs(file)
    }

    Platform.FileDialog {
        id: exportAsDialog
        objectName: "exportAsDialog"
        fileMode: Platform.FileDialog.SaveFile
        nameFilters: window.imageFilters
        defaultSuffix: "png"
        onAccepted: window.project.exportImage(file)
    }
}
