import QtQuick
import Qt.labs.platform as Platform

import Vexlo

// The menus of the in-window menu bar, built from the platform's native menu bar. The item only
// carries the native bar; it takes no room in the window.
Item {
    id: root
    implicitHeight: 0

    required property ProjectManager projectManager
    property ImageCanvas canvas
    property var window

    readonly property MenuActions actions: MenuActions {
        projectManager: root.projectManager
        canvas: root.canvas
        window: root.window
    }

    Platform.MenuBar {
        window: root.window

        Platform.Menu {
            objectName: "fileMenu"
            title: qsTr("File")

            NativeMenuItem {
                objectName: "newMenuItem"
                action: root.actions.newProject
            }

            Platform.MenuSeparator {}

            Platform.Menu {
                id: recentFilesSubMenu
                objectName: "recentFilesSubMenu"
                title: qsTr("Recent Files")
                enabled: recentFilesInstantiator.count > 0

                Instantiator {
                    id: recentFilesInstantiator
                    model: settings.recentFiles
                    delegate: Platform.MenuItem {
                        objectName: text + "MenuItem"
                        text: settings.displayableFilePath(modelData)
                        // The native item is destroyed when the list changes, so even the prompt waits.
                        onTriggered: Qt.callLater(root.actions.openRecentFile, modelData)

                        required property string modelData
                    }

                    onObjectAdded: (index, object) => recentFilesSubMenu.insertItem(index, object)
                    onObjectRemoved: (index, object) => recentFilesSubMenu.removeItem(object)
                }

                Platform.MenuSeparator {}

                NativeMenuItem {
                    objectName: "clearRecentFilesMenuItem"
                    action: root.actions.clearRecentFiles
                }
            }

            NativeMenuItem {
                objectName: "openMenuItem"
                action: root.actions.open
            }

            Platform.MenuSeparator {}

            NativeMenuItem {
                objectName: "showLocationMenuItem"
                action: root.actions.showLocation
            }

            Platform.MenuSeparator {}

            NativeMenuItem {
                objectName: "saveMenuItem"
                action: root.actions.save
            }

            NativeMenuItem {
                objectName: "saveAsMenuItem"
                action: root.actions.saveAs
            }

            NativeMenuItem {
                objectName: "exportMenuItem"
                action: root.actions.exportImage
            }

            NativeMenuItem {
                objectName: "autoExportMenuItem"
                action: root.actions.autoExport
            }

            Platform.MenuSeparator {}

            NativeMenuItem {
                objectName: "closeMenuItem"
                action: root.actions.close
            }

            Platform.MenuSeparator {}

            NativeMenuItem {
                objectName: "revertMenuItem"
                action: root.actions.revert
            }

            Platform.MenuSeparator {}

            NativeMenuItem {
                objectName: "quitMenuItem"
                action: root.actions.quit
            }
        }

        Platform.Menu {
            objectName: "editMenu"
            title: qsTr("Edit")

            NativeMenuItem {
                objectName: "undoMenuItem"
                action: root.actions.undo
            }

            NativeMenuItem {
                objectName: "redoMenuItem"
                action: root.actions.redo
            }
        }

        Platform.Menu {
            objectName: "layersMenuBarItem"
            title: qsTr("Layers")

            NativeMenuItem {
                objectName: "addNewLayerMenuItem"
                action: root.actions.addNewLayer
            }

            Platform.MenuSeparator {}

            NativeMenuItem {
                objectName: "moveLayerUpMenuItem"
                action: root.actions.moveLayerUp
            }

            NativeMenuItem {
                objectName: "moveLayerDownMenuItem"
                action: root.actions.moveLayerDown
            }

            Platform.MenuSeparator {}

            NativeMenuItem {
                objectName: "mergeLayerUpMenuItem"
                action: root.actions.mergeLayerUp
            }

            NativeMenuItem {
                objectName: "mergeLayerDownMenuItem"
                action: root.actions.mergeLayerDown
            }
        }

        Platform.Menu {
            objectName: "animationMenu"
            title: qsTr("Animation")

            NativeMenuItem {
                objectName: "animationPlaybackMenuItem"
                action: root.actions.animationPlayback
            }

            NativeMenuItem {
                objectName: "animationPlayMenuItem"
                action: root.actions.animationPlay
            }
        }

        Platform.Menu {
            objectName: "viewMenu"
            title: qsTr("View")

            NativeMenuItem {
                objectName: "centreMenuItem"
                action: root.actions.centre
            }

            Platform.MenuSeparator {}

            NativeMenuItem {
                objectName: "splitScreenMenuItem"
                action: root.actions.splitScreen
            }

            NativeMenuItem {
                objectName: "splitterLockedMenuItem"
                action: root.actions.splitterLocked
            }

            NativeMenuItem {
                objectName: "scrollZoomMenuItem"
                action: root.actions.scrollZoom
            }

            Platform.MenuSeparator {}

            NativeMenuItem {
                objectName: "showAnimationFrameMarkersMenuItem"
                action: root.actions.showAnimationFrameMarkers
            }
        }

        Platform.Menu {
            title: qsTr("Help")

            NativeMenuItem {
                objectName: "onlineDocumentationMenuItem"
                action: root.actions.onlineDocumentation
            }

            NativeMenuItem {
                objectName: "aboutMenuItem"
                action: root.actions.about
            }
        }
    }
}
