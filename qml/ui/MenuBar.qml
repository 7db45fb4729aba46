import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Controls

import Vexlo

import "."

Controls.MenuBar {
    id: root

    required property ProjectManager projectManager
    property ImageCanvas canvas
    property var window

    readonly property MenuActions actions: MenuActions {
        projectManager: root.projectManager
        canvas: root.canvas
        window: root.window
    }

    // Menu items keep their focus while the menu is open, for the arrow keys; once it closes the
    // canvas takes the focus back so that its shortcuts work again. Moving to the next menu by
    // keyboard closes one menu before it opens the other, which must keep the focus.
    function restoreCanvasFocus() {
        Qt.callLater(focusCanvasUnlessAMenuIsOpen)
    }

    function focusCanvasUnlessAMenuIsOpen() {
        if (!canvas)
            return
        for (let i = 0; i < menus.length; ++i) {
            if (menus[i].visible)
                return
        }
        canvas.forceActiveFocus()
    }

    Menu {
        title: qsTr("File")
        onClosed: root.restoreCanvasFocus()

        MenuItem {
            objectName: "newMenuButton"
            action: root.actions.newProject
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
                    onTriggered: root.actions.openRecentFile(modelData)

                    required property string modelData
                }

                onObjectAdded: (index, object) => recentFilesSubMenu.insertItem(index, object)
                // The instantiator destroys its own objects: the menu only lets go of them.
                onObjectRemoved: (index, object) => recentFilesSubMenu.takeItem(index)
            }

            MenuSeparator {}

            MenuItem {
                objectName: "clearRecentFilesMenuItem"
                action: root.actions.clearRecentFiles
            }
        }

        MenuItem {
            objectName: "openMenuItem"
            action: root.actions.open
        }

        MenuSeparator {}

        MenuItem {
            objectName: "showLocationMenuItem"
            action: root.actions.showLocation
        }

        MenuSeparator {}

        MenuItem {
            objectName: "saveMenuItem"
            action: root.actions.save
        }

        MenuItem {
            objectName: "saveAsMenuItem"
            action: root.actions.saveAs
        }

        MenuItem {
            objectName: "exportMenuItem"
            action: root.actions.exportImage
        }

        MenuItem {
            objectName: "autoExportMenuItem"
            action: root.actions.autoExport
        }

        MenuSeparator {}

        MenuItem {
            objectName: "closeMenuItem"
            action: root.actions.close
        }

        MenuSeparator {}

        MenuItem {
            objectName: "revertMenuItem"
            action: root.actions.revert
        }

        MenuSeparator {}

        MenuItem {
            objectName: "quitMenuItem"
            action: root.actions.quit
        }
    }

    Menu {
        title: qsTr("Edit")
        width: 240
        onClosed: root.restoreCanvasFocus()

        MenuItem {
            objectName: "undoMenuItem"
            action: root.actions.undo
        }

        MenuItem {
            objectName: "redoMenuItem"
            action: root.actions.redo
        }
    }

    Menu {
        title: qsTr("Layers")
        onClosed: root.restoreCanvasFocus()

        MenuItem {
            objectName: "addNewLayerMenuItem"
            action: root.actions.addNewLayer
        }

        MenuSeparator {}

        MenuItem {
            objectName: "moveLayerUpMenuItem"
            action: root.actions.moveLayerUp
        }

        MenuItem {
            objectName: "moveLayerDownMenuItem"
            action: root.actions.moveLayerDown
        }

        MenuSeparator {}

        MenuItem {
            objectName: "mergeLayerUpMenuItem"
            action: root.actions.mergeLayerUp
        }

        MenuItem {
            objectName: "mergeLayerDownMenuItem"
            action: root.actions.mergeLayerDown
        }
    }

    Menu {
        title: qsTr("Animation")
        width: implicitWidth + 50
        onClosed: root.restoreCanvasFocus()

        MenuItem {
            objectName: "animationPlaybackMenuItem"
            action: root.actions.animationPlayback
        }

        MenuItem {
            objectName: "animationPlayMenuItem"
            action: root.actions.animationPlay
        }
    }

    Menu {
        title: qsTr("View")
        onClosed: root.restoreCanvasFocus()

        MenuItem {
            objectName: "centreMenuItem"
            action: root.actions.centre
        }

        MenuSeparator {}

        MenuItem {
            objectName: "splitScreenMenuItem"
            action: root.actions.splitScreen
        }

        MenuItem {
            objectName: "splitterLockedMenuItem"
            action: root.actions.splitterLocked
        }

        MenuItem {
            objectName: "scrollZoomMenuItem"
            action: root.actions.scrollZoom
        }

        MenuSeparator {}

        MenuItem {
            objectName: "showAnimationFrameMarkersMenuItem"
            action: root.actions.showAnimationFrameMarkers
        }
    }

    Menu {
        title: qsTr("Help")
        onClosed: root.restoreCanvasFocus()

        MenuItem {
            objectName: "onlineDocumentationMenuItem"
            action: root.actions.onlineDocumentation
        }

        MenuItem {
            objectName: "aboutMenuItem"
            action: root.actions.about
        }
    }
}
