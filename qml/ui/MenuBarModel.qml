import QtQml

// The menus of the menu bar, described once for both of its forms, the one drawn in the window and
// the platform's native one, so that the two cannot drift apart. Each menu has a title, an object
// name and its entries; an entry is an action with the object name of its item, a separator, a
// sub-menu ("subMenu") with entries of its own, or the sub-menu of recent files, whose files come
// before the entries it lists itself.
QtObject {
    id: root

    required property Actions actions

    readonly property var separator: ({ kind: "separator" })

    // The bar drawn in the window names a few items differently from the native one: they are
    // given a second name for it.
    function item(action, objectName, inWindowObjectName) {
        return { kind: "action", action: action, objectName: objectName,
            inWindowObjectName: inWindowObjectName || objectName }
    }

    readonly property var menus: [
        {
            title: qsTr("File"),
            objectName: "fileMenu",
            entries: [
                item(actions.newProject, "newMenuItem", "newMenuButton"),
                separator,
                {
                    kind: "recentFiles",
                    title: qsTr("Recent Files"),
                    objectName: "recentFilesSubMenu",
                    entries: [separator, item(actions.clearRecentFiles, "clearRecentFilesMenuItem")]
                },
                item(actions.open, "openMenuItem"),
                separator,
                item(actions.showLocation, "showLocationMenuItem"),
                separator,
                item(actions.save, "saveMenuItem"),
                item(actions.saveAs, "saveAsMenuItem"),
                item(actions.exportImage, "exportMenuItem"),
                item(actions.autoExport, "autoExportMenuItem"),
                separator,
                item(actions.close, "closeMenuItem"),
                separator,
                item(actions.revert, "revertMenuItem"),
                separator,
                item(actions.quit, "quitMenuItem")
            ]
        },
        {
            title: qsTr("Edit"),
            objectName: "editMenu",
            entries: [
                item(actions.undo, "undoMenuItem"),
                item(actions.redo, "redoMenuItem"),
                separator,
                item(actions.copy, "copyMenuItem"),
                item(actions.copyAcrossLayers, "copyAcrossLayersMenuItem"),
                item(actions.paste, "pasteMenuItem"),
                item(actions.pasteAcrossLayers, "pasteAcrossLayersMenuItem"),
                separator,
                item(actions.selectAll, "selectAllMenuItem"),
                item(actions.deleteSelection, "deleteMenuItem"),
                separator,
                item(actions.addSelectedColoursToTexturedFillSwatch, "addSelectedColoursToTexturedFillSwatchMenuItem"),
                item(actions.texturedFillSettings, "texturedFillSettingsMenuItem"),
                separator,
                item(actions.rotateClockwise, "rotateClockwiseMenuItem"),
                item(actions.rotateCounterClockwise, "rotateCounterClockwiseMenuItem"),
                item(actions.flipHorizontally, "flipHorizontallyMenuItem"),
                item(actions.flipVertically, "flipVerticallyMenuItem")
            ]
        },
        {
            title: qsTr("Image"),
            objectName: "imageMenuBarItem",
            entries: [
                {
                    kind: "subMenu",
                    title: qsTr("Adjustments"),
                    objectName: "adjustmentsMenuItem",
                    entries: [
                        item(actions.hueSaturation, "hueSaturationMenuItem"),
                        item(actions.opacity, "opacityMenuItem")
                    ]
                },
                separator,
                item(actions.resizeCanvas, "changeCanvasSizeMenuItem"),
                item(actions.resizeImage, "changeImageSizeMenuItem"),
                item(actions.cropToSelection, "cropToSelectionMenuItem"),
                separator,
                item(actions.moveContents, "moveContentsMenuItem"),
                item(actions.rearrangeContentsIntoGrid, "rearrangeContentsIntoGridMenuItem")
            ]
        },
        {
            title: qsTr("Layers"),
            objectName: "layersMenuBarItem",
            entries: [
                item(actions.moveLayerUp, "moveLayerUpMenuItem"),
                item(actions.moveLayerDown, "moveLayerDownMenuItem"),
                separator,
                item(actions.mergeLayerUp, "mergeLayerUpMenuItem"),
                item(actions.mergeLayerDown, "mergeLayerDownMenuItem")
            ]
        },
        {
            title: qsTr("Animation"),
            objectName: "animationMenu",
            entries: [
                item(actions.animationPlayback, "animationPlaybackMenuItem"),
                item(actions.animationPlay, "animationPlayMenuItem")
            ]
        },
        {
            title: qsTr("View"),
            objectName: "viewMenu",
            entries: [
                item(actions.centre, "centreMenuItem"),
                separator,
                item(actions.showRulers, "showRulersMenuItem"),
                item(actions.showGuides, "showGuidesMenuItem"),
                item(actions.lockGuides, "lockGuidesMenuItem"),
                item(actions.addGuides, "addGuidesMenuItem"),
                item(actions.deleteAllGuides, "deleteAllGuidesMenuItem"),
                separator,
                {
                    kind: "subMenu",
                    title: qsTr("Snap Selections To"),
                    objectName: "snapSelectionsToSubMenu",
                    entries: [
                        item(actions.snapSelectionsToGuides, "snapSelectionsToGuidesMenuItem"),
                        item(actions.snapSelectionsToCanvasEdges, "snapSelectionsToCanvasEdgesMenuItem"),
                        separator,
                        item(actions.snapSelectionsToAll, "snapSelectionsToAllMenuItem"),
                        item(actions.snapSelectionsToNone, "snapSelectionsToNoneMenuItem")
                    ]
                },
                separator,
                item(actions.splitScreen, "splitScreenMenuItem"),
                item(actions.splitterLocked, "splitterLockedMenuItem"),
                item(actions.scrollZoom, "scrollZoomMenuItem"),
                separator,
                item(actions.showAnimationFrameMarkers, "showAnimationFrameMarkersMenuItem"),
                item(actions.showGrid, "showGridMenuItem")
            ]
        },
        {
            title: qsTr("Tools"),
            objectName: "toolsMenu",
            entries: [
                item(actions.options, "optionsMenuItem", "settingsMenuItem")
            ]
        },
        {
            title: qsTr("Help"),
            objectName: "helpMenu",
            entries: [
                item(actions.onlineDocumentation, "onlineDocumentationMenuItem"),
                item(actions.about, "aboutMenuItem")
            ]
        }
    ]

    // Fills a menu bar of either form from the description, making its menus and items from the
    // form's components: "menu" and "recentFiles" make menus, "item" an item for an action and
    // "separator" a separator; "inWindow" is true for the bar drawn in the window. Both forms' menus and bars take items and menus the same way. The bar
    // owns everything made for it, since the menus of the window's bar are no items to own others.
    function populate(bar, components) {
        for (const menu of menus) {
            const created = components.menu.createObject(bar, { title: menu.title, objectName: menu.objectName })
            addEntries(bar, created, menu.entries, components)
            bar.addMenu(created)
        }
    }

    function addEntries(bar, menu, entries, components) {
        for (const entry of entries) {
            if (entry.kind === "action") {
                const objectName = components.inWindow ? entry.inWindowObjectName : entry.objectName
                menu.addItem(components.item.createObject(bar, { action: entry.action, objectName: objectName }))
            } else if (entry.kind === "separator") {
                menu.addItem(components.separator.createObject(bar))
            } else {
                const component = entry.kind === "recentFiles" ? components.recentFiles : components.menu
                const subMenu = component.createObject(bar, { title: entry.title, objectName: entry.objectName })
                addEntries(bar, subMenu, entry.entries, components)
                menu.addMenu(subMenu)
            }
        }
    }
}
