pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Controls

import Vexlo

import "."

// The menu bar drawn in the window, made from the shared description of the menus.
Controls.MenuBar {
    id: root

    required property Actions actions
    property Shortcuts shortcuts
    property ImageCanvas canvas
    property Window window

    readonly property MenuBarModel model: MenuBarModel {
        actions: root.actions
    }

    // Menu items keep their focus while the menu is open, for the arrow keys; once it closes the
    // canvas takes the focus back so that its shortcuts work again. Moving to the next menu by
    // keyboard closes one menu before it opens the other, which must keep the focus, and a dialog
    // that an item opened keeps it for its fields.
    function restoreCanvasFocus() {
        Qt.callLater(focusCanvasUnlessAPopupIsOpen)
    }

    function focusCanvasUnlessAPopupIsOpen() {
        if (!canvas)
            return
        for (let i = 0; i < menus.length; ++i) {
            if (menus[i].visible)
                return
        }
        if (focusIsInAPopup())
            return
        canvas.forceActiveFocus()
    }

    // Popups place their items in the window's overlay.
    function focusIsInAPopup() {
        const overlay = root.Overlay.overlay
        for (let item = root.window ? root.window.activeFocusItem : null; item; item = item.parent) {
            if (item.parent === overlay)
                return true
        }
        return false
    }

    Component.onCompleted: model.populate(root, {
        menu: menuComponent,
        recentFiles: recentFilesComponent,
        item: itemComponent,
        separator: separatorComponent,
        inWindow: true
    })

    Component {
        id: menuComponent

        Menu {
            // The entries that open sub-menus line up with the others too.
            delegate: ActionMenuItem {}
            // Wide enough for the widest item, its shortcut included.
            width: {
                let widest = 240
                for (let i = 0; i < count; ++i) {
                    const menuItem = itemAt(i)
                    if (menuItem)
                        widest = Math.max(widest, menuItem.implicitWidth)
                }
                return widest
            }
            onClosed: root.restoreCanvasFocus()
        }
    }

    Component {
        id: recentFilesComponent

        Menu {
            id: recentFilesSubMenu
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
        }
    }

    Component {
        id: itemComponent

        ActionMenuItem {
            id: menuItem
            actionShortcut: root.shortcuts ? root.shortcuts.shortcutFor(menuItem.action) : null
        }
    }

    Component {
        id: separatorComponent

        MenuSeparator {}
    }
}
