import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Controls

import Vexlo

Controls.MenuBar {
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

    // Menu items keep their focus while the menu is open, for the arrow keys; once it closes the
    // canvas takes the focus back so that its shortcuts work again.
    function restoreCanvasFocus() {
        if (canvas)
            canvas.forceActiveFocus()
    }

    function promptThen(action, skipChangesConfirmationIfNoProject) {
        window.saveChangesDialog.doIfChangesSavedOrDiscarded(action, skipChangesConfirmationIfNoProject)
    }

    Menu {
        id: fileMenu
        title: qsTr("File")
        onClosed: root.restoreCanvasFocus()

        MenuItem {
            objectName: "newMenuButton"
            text: qsTr("New")
            onTriggered: root.promptThen(() => root.window.createNewProject(Project.LayeredImageType), true)
        }

        MenuSeparator {}

        Menu {
            id: recentFilesSubMenu
            objectName: "recentFilesSubMenu"
            title: qsTr("Recent Files")
            width: 400
            enabled: recentFilesInstantiator.count > 0
            onClosed: root.restoreCanvasFocus()

            Instantiator {
                id: recentFilesInstantiator
                model: settings.recentFiles
                delegate: MenuItem {
                    objectName: text + "MenuItem"
                    text: settings.displayableFilePath(modelData)
                    // Loading at once would replace this menu's items while it still handles the click.
                    onTriggered: root.promptThen(() => Qt.callLater(root.window.loadProject, modelData), true)

                    required property string modelData
                }

                onObjectAdded: (index, object) => recentFilesSubMenu.insertItem(index, object)
                // The instantiator destroys its own objects: the menu only lets go of them.
                onObjectRemoved: (index, object) => recentFilesSubMenu.takeItem(index)
            }

            MenuSeparator {}

            MenuItem {
                objectName: "clearRecentFilesMenuItem"
                text: qsTr("Clear Recent Files")
                onTriggered: settings.clearRecentFiles()
            }
        }

        MenuItem {
            objectName: "openMenuItem"
            text: qsTr("Open")
            onTriggered: root.promptThen(() => root.window.openProjectDialog.open(), true)
        }

        MenuSeparator {}

        MenuItem {
            objectName: "showLocationMenuItem"
            text: qsTr("Show Location")
            enabled: root.projectLoaded
            onTriggered: Qt.openUrlExternally(root.project.dirUrl)
        }

        MenuSeparator {}

        MenuItem {
            objectName: "saveMenuItem"
            text: qsTr("Save")
            enabled: root.project !== null && root.project.canSave
            onTriggered: root.window.saveOrSaveAs()
        }

        MenuItem {
            objectName: "saveAsMenuItem"
            text: qsTr("Save As")
            enabled: root.projectLoaded
            onTriggered: root.window.saveAsDialog.open()
        }

        MenuItem {
            objectName: "exportMenuItem"
            text: qsTr("Export")
            enabled: root.projectLoaded && root.isLayeredProject
            onTriggered: root.window.exportAsDialog.open()
        }

        MenuItem {
            objectName: "autoExportMenuItem"
            text: qsTr("Auto Export")
            checkable: true
            checked: enabled && root.project.autoExportEnabled
            enabled: root.projectLoaded && root.isLayeredProject
            onTriggered: root.project.autoExportEnabled = !root.project.autoExportEnabled
        }

        MenuSeparator {}

        MenuItem {
            objectName: "closeMenuItem"
            text: qsTr("Close")
            enabled: root.projectLoaded
            onTriggered: root.promptThen(() => root.project.close())
        }

        MenuSeparator {}

        MenuItem {
            objectName: "revertMenuItem"
            text: qsTr("Revert")
            enabled: root.projectLoaded && root.project.unsavedChanges
            onTriggered: root.project.revert()
        }

        MenuSeparator {}

        MenuItem {
            objectName: "quitMenuItem"
            text: qsTr("Quit Vexlo")
            onTriggered: root.promptThen(root.window.quit)
        }
    }

    Menu {
        id: editMenu
        title: qsTr("Edit")
        width: 240
        onClosed: root.restoreCanvasFocus()

        MenuItem {
            objectName: "undoMenuItem"
            text: qsTr("Undo")
            enabled: root.project !== null && root.canvas !== null && root.project.undoStack.canUndo
            onTriggered: root.project.undoStack.undo()
        }

        MenuItem {
            objectName: "redoMenuItem"
            text: qsTr("Redo")
            enabled: root.project !== null && root.project.undoStack.canRedo
            onTriggered: root.project.undoStack.redo()
        }
    }

    Menu {
        id: layersMenu
        title: qsTr("Layers")
        onClosed: root.restoreCanvasFocus()

        MenuItem {
            objectName: "addNewLayerMenuItem"
            text: qsTr("New Layer")
            enabled: root.layersEditable
            onTriggered: root.project.addNewLayer()
        }

        MenuSeparator {}

        MenuItem {
            objectName: "moveLayerUpMenuItem"
            text: qsTr("Move Layer Up")
            enabled: root.layersEditable && root.project.currentLayerIndex > 0
            onTriggered: root.project.moveCurrentLayerUp()
        }

        MenuItem {
            objectName: "moveLayerDownMenuItem"
            text: qsTr("Move Layer Down")
            enabled: root.layersEditable && root.project.currentLayerIndex < root.project.layerCount - 1
            onTriggered: root.project.moveCurrentLayerDown()
        }

        MenuSeparator {}

        MenuItem {
            objectName: "mergeLayerUpMenuItem"
            text: qsTr("Merge Layer Up")
            enabled: root.layersEditable && root.project.currentLayerIndex > 0
            onTriggered: root.project.mergeCurrentLayerUp()
        }

        MenuItem {
            objectName: "mergeLayerDownMenuItem"
            text: qsTr("Merge Layer Down")
            enabled: root.layersEditable && root.project.currentLayerIndex < root.project.layerCount - 1
            onTriggered: root.project.mergeCurrentLayerDown()
        }
    }

    Menu {
        id: animationMenu
        title: qsTr("Animation")
        width: implicitWidth + 50
        onClosed: root.restoreCanvasFocus()

        readonly property var playback: root.project && root.project.animationSystem
            ? root.project.animationSystem.currentAnimationPlayback : null

        MenuItem {
            id: animationPlaybackMenuItem
            objectName: "animationPlaybackMenuItem"
            text: qsTr("Animation Playback")
            enabled: root.isImageProjectType && root.canvas !== null
            checkable: true
            checked: enabled && root.project.usingAnimation
            onTriggered: root.project.usingAnimation = checked
        }

        MenuItem {
            objectName: "animationPlayMenuItem"
            text: enabled && !animationMenu.playback.playing ? qsTr("Play") : qsTr("Pause")
            enabled: animationPlaybackMenuItem.checked && animationMenu.playback !== null
            onTriggered: animationMenu.playback.playing = !animationMenu.playback.playing
        }
    }

    Menu {
        id: viewMenu
        title: qsTr("View")
        onClosed: root.restoreCanvasFocus()

        MenuItem {
            objectName: "centreMenuItem"
            text: qsTr("Centre")
            enabled: root.canvas !== null
            onTriggered: root.canvas.centreView()
        }

        MenuSeparator {}

        MenuItem {
            objectName: "splitScreenMenuItem"
            text: qsTr("Split Screen")
            enabled: root.canvas !== null
            checkable: true
            checked: root.canvas !== null && root.canvas.splitScreen
            onTriggered: root.canvas.splitScreen = checked
        }

        MenuItem {
            objectName: "splitterLockedMenuItem"
            text: qsTr("Lock Splitter")
            enabled: root.canvas !== null && root.canvas.splitScreen
            checkable: true
            checked: root.canvas !== null && !root.canvas.splitter.enabled
            onTriggered: root.canvas.splitter.enabled = !checked
        }

        MenuItem {
            objectName: "scrollZoomMenuItem"
            text: qsTr("Scroll Zoom")
            enabled: root.canvas !== null
            checkable: true
            checked: settings.scrollZoom
            onTriggered: settings.scrollZoom = checked
        }
    }

    Menu {
        id: helpMenu
        title: qsTr("Help")
        onClosed: root.restoreCanvasFocus()

        MenuItem {
            objectName: "aboutMenuItem"
            text: qsTr("About Vexlo")
            onTriggered: root.window.aboutDialog.open()
        }
    }
}
