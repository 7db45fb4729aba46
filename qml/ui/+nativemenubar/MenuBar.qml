pragma ComponentBehavior: Bound

import QtQuick
import Qt.labs.platform as Platform

import Vexlo
// The module of the documents beside the base MenuBar.qml, for the tools: the engine finds them anyway.
import Vexlo.Ui

// The platform's native menu bar, made from the shared description of the menus. The item only
// carries the native bar; it takes no room in the window.
Item {
    id: root
    implicitHeight: 0

    required property Actions actions
    // The same as the bar drawn in the window takes, though native items show no keys (see
    // NativeMenuItem).
    property Shortcuts shortcuts
    property ImageCanvas canvas
    property Window window

    readonly property MenuBarModel model: MenuBarModel {
        actions: root.actions
    }

    Platform.MenuBar {
        id: menuBar
        window: root.window
    }

    Component.onCompleted: model.populate(menuBar, {
        menu: menuComponent,
        recentFiles: recentFilesComponent,
        item: itemComponent,
        separator: separatorComponent
    })

    Component {
        id: menuComponent

        Platform.Menu {}
    }

    Component {
        id: recentFilesComponent

        Platform.Menu {
            id: recentFilesSubMenu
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
        }
    }

    Component {
        id: itemComponent

        NativeMenuItem {}
    }

    Component {
        id: separatorComponent

        Platform.MenuSeparator {}
    }
}
