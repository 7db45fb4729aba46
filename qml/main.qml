import QtCore
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Qt.labs.platform as Platform

import Vexlo

import Vexlo.Ui as Ui

ApplicationWindow {
    id: mainWindow
    objectName: "window"
    width: 1200
    height: 800
    visible: true
    opacity: settings.windowOpacity
    title: !project || !project.loaded ? ""
        : (project.url.toString().length > 0 ? project.displayUrl : qsTr("Untitled")) + (project.unsavedChanges ? "*" : "")

    required property ProjectManager projectManager
    readonly property Project project: currentDocument.project
    readonly property ImageCanvas canvas: container.canvas

    readonly property var imageFilters: [qsTr("PNG files (*.png)"), qsTr("BMP files (*.bmp)")]
    readonly property var layeredImageFilters: [qsTr("VLP files (*.vlp)")]
    readonly property var tilesetFilters: [qsTr("VTP files (*.vtp)")]

    function nameFiltersForType(type) {
        if (type === Project.ImageType)
            return imageFilters
        if (type === Project.LayeredImageType)
            return layeredImageFilters
        return tilesetFilters
    }

    // Creates a project of the kind from the values of that kind's new-project dialog.
    function createNewProject(type) {
        projectManager.beginCreation(type)
        const temporaryProject = projectManager.temporaryProject
        if (temporaryProject) {
            if (type === Project.TilesetType) {
                const dialog = newTilesetProjectPopup
                temporaryProject.createNew(dialog.tilesetPath, dialog.tileWidth, dialog.tileHeight,
                    dialog.tilesetTilesWide, dialog.tilesetTilesHigh, dialog.canvasTilesWide,
                    dialog.canvasTilesHigh, dialog.transparentBackground)
            } else {
                const dialog = type === Project.ImageType ? newImageProjectPopup : newLayeredImageProjectPopup
                temporaryProject.createNew(dialog.imageWidth, dialog.imageHeight, dialog.transparentBackground)
            }
        }
        projectManager.completeCreation()
    }

    // Switches off the layer effects under the item, which then draws plainly.
    function disableLayerEffects(item) {
        if (item.layer.effect)
            item.layer.enabled = false
        for (let i = 0; i < item.children.length; ++i)
            disableLayerEffects(item.children[i])
    }

    // The software scene graph draws the style's press ripple of a menu's title or entry at the
    // window's top-left corner, over "File", where it stays while the menu is open (even when the
    // ripple is hidden): the ripples under the item are kept still, and menus show their
    // highlight only.
    function disableMenuRipples(item) {
        if (isMenuRipple(item)) {
            item.pressed = false
            item.active = false
        }
        for (let i = 0; i < item.children.length; ++i)
            disableMenuRipples(item.children[i])
    }

    // A ripple knows the control it belongs to as its anchor.
    function isMenuRipple(item) {
        const control = item.anchor
        return item.clipRadius !== undefined && !!control && (control.menu !== undefined || control.menuBar !== undefined)
    }

    Component.onCompleted: {
        // The tool bar's background is drawn through a shadow effect too (see the overlay below).
        disableLayerEffects(toolBar)

        if (windowSettings.windowVisibility === Window.Maximized || windowSettings.windowVisibility === Window.FullScreen)
            visibility = windowSettings.windowVisibility

        // Only now does the error popup exist to show a start-up failure.
        if (settings.loadLastOnStartup && settings.recentFiles.length > 0)
            allActions.loadProject(settings.recentFiles[0])
        else
            createNewProject(Project.LayeredImageType)
    }

    // The editor renders with the software scene graph, which cannot run shader effects, and the
    // style draws the backgrounds of menus, popups and dialogs through one (their shadow): they
    // would show no background at all. Every popup is shown in the window's overlay, so the
    // effects are switched off there. Without its shadow a popup would melt into the canvas
    // below it, so it gets a frame instead; and the dimming behind modal popups darkens the
    // window, whatever the style's theme makes of it.
    Connections {
        target: mainWindow.Overlay.overlay
        function onChildrenChanged() {
            const overlay = mainWindow.Overlay.overlay
            mainWindow.disableMenuRipples(overlay)
            // A menu's title shows its ripple while the menu is open.
            if (mainWindow.menuBar)
                mainWindow.disableMenuRipples(mainWindow.menuBar)
            for (let i = 0; i < overlay.children.length; ++i) {
                const child = overlay.children[i]
                if (child.background !== undefined)
                    mainWindow.framePopup(child)
                else if (child.color !== undefined)
                    child.color = mainWindow.dimColour
            }
        }
    }

    readonly property color dimColour: "#66000000"

    // Draws the popup (its item in the overlay) on the panels' colour with a frame where the
    // style meant to draw its shadow. The parts above and below the content that share the
    // popup's surface (a dialog's title and buttons) let it and its frame show through.
    function framePopup(popupItem) {
        const background = popupItem.background
        if (background && background.layer.effect && background.border) {
            const surface = background.color
            for (const part of [popupItem.header, popupItem.footer]) {
                if (part && part.background && Qt.colorEqual(part.background.color, surface))
                    part.background.color = "transparent"
            }
            background.color = Ui.Theme.panelColour
            background.border.color = Qt.lighter(Ui.Theme.panelColour, 1.5)
            background.border.width = 1
        }
        disableLayerEffects(popupItem)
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
        // A previewing dialog puts the project back first, so that no preview is saved.
        for (const dialog of [imageSizePopup, moveContentsDialog, rearrangeContentsIntoGridDialog, pasteAcrossLayersDialog]) {
            if (dialog.visible)
                dialog.reject()
        }
        allActions.quit.trigger()
    }

    Settings {
        id: windowSettings
        property alias windowX: mainWindow.x
        property alias windowY: mainWindow.y
        property alias windowWidth: mainWindow.width
        property alias windowHeight: mainWindow.height
        property int windowVisibility: Window.Windowed
    }

    Connections {
        target: mainWindow.projectManager
        function onCreationFailed(errorMessage) { errorPopup.showError(errorMessage) }
    }

    Connections {
        target: mainWindow.project
        function onErrorOccurred(errorMessage) { errorPopup.showError(errorMessage) }
    }

    Connections {
        target: mainWindow.canvas
        function onErrorOccurred(errorMessage) { errorPopup.showError(errorMessage) }
    }

    // The canvas asks for the note dialog and the note context menu.
    Connections {
        target: mainWindow.canvas
        function onNoteCreationRequested() {
            noteDialog.currentAction = Ui.NoteDialog.Create
            noteDialog.newNoteX = mainWindow.canvas.cursorSceneX
            noteDialog.newNoteY = mainWindow.canvas.cursorSceneY
            noteDialog.open()
        }
        function onNoteModificationRequested(noteIndex) {
            noteDialog.currentAction = Ui.NoteDialog.Modify
            noteDialog.modifyingNoteIndex = noteIndex
            noteDialog.open()
        }
        function onNoteContextMenuRequested(noteIndex) {
            noteContextMenu.noteIndex = noteIndex
            noteContextMenu.popup()
        }
    }

    Connections {
        target: mainWindow.project as TilesetProject
        function onTilesetImageMoved(message) { errorPopup.showNote(message) }
    }

    Ui.UiStateSerialisation {
        project: mainWindow.project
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

    // The document being edited, as the window, the actions and the tool bar see it.
    Ui.EditorState {
        id: currentDocument
        projectManager: mainWindow.projectManager
        canvas: container.canvas
    }

    // Every action of the menus, the tool bar and the keyboard. (The ids differ from the property
    // names they are bound to, which would otherwise find themselves.)
    Ui.Actions {
        id: allActions
        editorState: currentDocument
        window: mainWindow
        dialogs: Ui.WindowDialogs {
            saveChanges: saveChangesDialog
            newProject: newProjectPopup
            openProject: openProjectDialog
            saveAs: saveAsDialog
            exportAs: exportAsDialog
            hueSaturation: hueSaturationDialog
            opacity: opacityDialog
            texturedFillSettings: texturedFillSettingsDialog
            pasteAcrossLayers: pasteAcrossLayersDialog
            canvasSize: canvasSizePopup
            imageSize: imageSizePopup
            moveContents: moveContentsDialog
            rearrangeContentsIntoGrid: rearrangeContentsIntoGridDialog
            addGuides: addGuidesDialog
            options: optionsDialog
            about: aboutDialog
        }
    }

    // The keys of the actions. A shortcut works only for an object in the window's scene.
    Ui.Shortcuts {
        id: allShortcuts
        actions: allActions
        canvasContainer: container
        canvas: mainWindow.canvas
    }

    menuBar: Ui.MenuBar {
        actions: allActions
        shortcuts: allShortcuts
        canvas: mainWindow.canvas
        window: mainWindow
    }

    header: Ui.ToolBar {
        id: toolBar
        objectName: "toolBar"
        actions: allActions
        editorState: currentDocument
    }

    SplitView {
        id: mainSplitView
        objectName: "mainSplitView"
        anchors.fill: parent

        handle: Item {
            implicitWidth: 4
        }

        Ui.CanvasContainer {
            id: container
            focus: true
            projectManager: mainWindow.projectManager
            checkedToolButton: toolBar.checkedToolButton

            SplitView.preferredWidth: mainWindow.width / 3
            SplitView.fillWidth: true
        }

        Ui.PanelColumn {
            id: panelSplitView
            objectName: "panelSplitView"

            readonly property int defaultPreferredWidth: 240

            SplitView.minimumWidth: 200
            SplitView.preferredWidth: defaultPreferredWidth
            SplitView.maximumWidth: mainWindow.width / 3

            Ui.ColourPanel {
                id: colourPanel
                canvas: mainWindow.canvas
                project: mainWindow.project
                SplitView.maximumHeight: Math.min(colourPanel.highestHeight, panelSplitView.roomFor(colourPanel))
            }

            Ui.SwatchPanel {
                id: swatchPanel
                canvas: mainWindow.canvas
                project: mainWindow.project
                SplitView.preferredHeight: swatchPanel.preferredHeight
                SplitView.maximumHeight: Math.min(swatchPanel.highestHeight, panelSplitView.roomFor(swatchPanel))
            }

            Ui.TilesetSwatchPanel {
                id: tilesetSwatchPanel
                tileCanvas: mainWindow.canvas as TileCanvas
                project: mainWindow.projectManager.ready ? mainWindow.project as TilesetProject : null
                // A closed tileset has no tiles to show.
                visible: project !== null && project.loaded
                SplitView.fillHeight: expanded
            }

            // Switched by the project's own kind, not by the editor state's, which waits for the project
            // manager: the panel gets the project only while the manager is ready, so that its
            // list lets go of an outgoing project before that project is deleted.
            Loader {
                id: layerPanelLoader
                objectName: "layerPanelLoader"
                active: mainWindow.project !== null && mainWindow.project.type === Project.LayeredImageType
                    && mainWindow.canvas !== null
                visible: active

                readonly property Ui.LayerPanel panel: item as Ui.LayerPanel
                readonly property bool fills: panel !== null && panel.expanded && !animationPanelLoader.fills

                // A split view gives the spare height to one item only: the lowest expanded panel
                // takes it, and the others keep their useful height.
                SplitView.fillHeight: fills
                SplitView.minimumHeight: panel ? panel.lowestHeight : 0
                SplitView.maximumHeight: panel ? Math.min(panel.highestHeight, panelSplitView.roomFor(layerPanelLoader)) : 0

                sourceComponent: Ui.LayerPanel {
                    actions: allActions
                    layeredImageCanvas: mainWindow.canvas as LayeredImageCanvas
                    project: mainWindow.projectManager.ready ? mainWindow.project as LayeredImageProject : null
                }
            }

            // Loaded only while the project plays animations; it is handed the project only then.
            Loader {
                id: animationPanelLoader
                objectName: "animationPanelLoader"
                readonly property bool shown: mainWindow.project !== null && mainWindow.project.loaded
                    && (mainWindow.project.type === Project.ImageType || mainWindow.project.type === Project.LayeredImageType)
                    && mainWindow.project.usingAnimation
                readonly property Ui.AnimationPanel panel: item as Ui.AnimationPanel
                readonly property bool fills: panel !== null && panel.expanded
                active: shown
                visible: shown
                SplitView.fillHeight: fills
                SplitView.minimumHeight: panel ? panel.lowestHeight : 0
                SplitView.maximumHeight: panel ? Math.min(panel.highestHeight, panelSplitView.roomFor(animationPanelLoader)) : 0

                sourceComponent: Ui.AnimationPanel {
                    actions: allActions
                    project: animationPanelLoader.shown ? mainWindow.project : null
                    canvas: mainWindow.canvas
                }
            }

            Item {
                visible: !(tilesetSwatchPanel.visible && tilesetSwatchPanel.expanded) && !layerPanelLoader.fills && !animationPanelLoader.fills
                SplitView.fillHeight: true
            }
        }
    }

    Ui.ErrorPopup {
        id: errorPopup
        anchors.centerIn: parent
    }

    Ui.SaveChangesDialog {
        id: saveChangesDialog
        anchors.centerIn: parent
        project: mainWindow.project
        saveAsDialog: saveAsDialog
    }

    Ui.AboutDialog {
        id: aboutDialog
        anchors.centerIn: parent
    }

    Ui.TexturedFillSettingsDialog {
        id: texturedFillSettingsDialog
        anchors.centerIn: parent
        project: mainWindow.project
        canvas: mainWindow.canvas
    }

    Ui.CanvasSizePopup {
        id: canvasSizePopup
        anchors.centerIn: parent
        project: mainWindow.project
        canvas: mainWindow.canvas
    }

    Ui.HueSaturationDialog {
        id: hueSaturationDialog
        anchors.centerIn: parent
        project: mainWindow.project
        canvas: mainWindow.canvas
    }

    Ui.OptionsDialog {
        id: optionsDialog
        anchors.centerIn: parent
        window: mainWindow
    }

    Ui.AddGuidesDialog {
        id: addGuidesDialog
        anchors.centerIn: parent
        project: mainWindow.project
        canvas: mainWindow.canvas
    }

    Ui.OpacityDialog {
        id: opacityDialog
        anchors.centerIn: parent
        project: mainWindow.project
        canvas: mainWindow.canvas
    }

    Ui.NoteDialog {
        id: noteDialog
        anchors.centerIn: parent
        project: mainWindow.project
        canvas: mainWindow.canvas
    }

    Ui.NoteContextMenu {
        id: noteContextMenu
        canvas: mainWindow.canvas
    }

    Ui.NewProjectPopup {
        id: newProjectPopup
        anchors.centerIn: parent
        onChoseLayeredImageProject: newLayeredImageProjectPopup.open()
        onChoseImageProject: newImageProjectPopup.open()
        onChoseTilesetProject: newTilesetProjectPopup.open()
    }

    Ui.NewTilesetProjectPopup {
        id: newTilesetProjectPopup
        anchors.centerIn: parent
        onAccepted: mainWindow.createNewProject(Project.TilesetType)
    }

    Ui.NewImageProjectPopup {
        id: newImageProjectPopup
        anchors.centerIn: parent
        onAccepted: mainWindow.createNewProject(Project.ImageType)
    }

    Ui.NewLayeredImageProjectPopup {
        id: newLayeredImageProjectPopup
        anchors.centerIn: parent
        onAccepted: mainWindow.createNewProject(Project.LayeredImageType)
    }

    Ui.ImageSizePopup {
        id: imageSizePopup
        anchors.centerIn: parent
        canvas: mainWindow.canvas
        project: currentDocument.isImageProjectType ? mainWindow.project : null
    }

    Ui.MoveContentsDialog {
        id: moveContentsDialog
        anchors.centerIn: parent
        canvas: mainWindow.canvas
        project: currentDocument.isLayeredImageProjectType ? mainWindow.project : null
    }

    Ui.RearrangeContentsIntoGridDialog {
        id: rearrangeContentsIntoGridDialog
        anchors.centerIn: parent
        project: currentDocument.isImageProjectType ? mainWindow.project : null
        canvas: mainWindow.canvas
    }

    Ui.PasteAcrossLayersDialog {
        id: pasteAcrossLayersDialog
        anchors.centerIn: parent
        project: currentDocument.isLayeredImageProjectType ? mainWindow.project : null
        canvas: mainWindow.canvas
        errorPopup: errorPopup
    }

    Platform.FileDialog {
        id: openProjectDialog
        objectName: "openProjectDialog"
        fileMode: Platform.FileDialog.OpenFile
        nameFilters: [qsTr("All files (*)")].concat(mainWindow.imageFilters, mainWindow.layeredImageFilters, mainWindow.tilesetFilters)
        defaultSuffix: mainWindow.projectManager.projectExtensionForType(Project.ImageType)
        folder: mainWindow.project && mainWindow.project.loaded ? mainWindow.project.dirUrl : ""
        onAccepted: allActions.loadProject(file)
    }

    Platform.FileDialog {
        id: saveAsDialog
        objectName: "saveAsDialog"
        fileMode: Platform.FileDialog.SaveFile
        nameFilters: mainWindow.nameFiltersForType(currentDocument.projectType)
        defaultSuffix: mainWindow.projectManager.projectExtensionForType(currentDocument.projectType)
        // The dialog proposes the project's own file, and no name for a project never saved,
        // rather than the last file it was given.
        currentFile: mainWindow.project ? mainWindow.project.url : ""
        onAccepted: mainWindow.project.saveAs(file)
    }

    Platform.FileDialog {
        id: exportAsDialog
        objectName: "exportAsDialog"
        fileMode: Platform.FileDialog.SaveFile
        nameFilters: mainWindow.imageFilters
        defaultSuffix: "png"
        onAccepted: mainWindow.project.exportImage(file)
    }
}
