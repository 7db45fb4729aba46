import QtQml
import Qt.labs.platform as Platform

import "."

// The window's dialogs that the actions open, each known by its own type, so that what an action
// calls on a dialog is checked when the documents are compiled.
QtObject {
    required property SaveChangesDialog saveChanges
    required property NewProjectPopup newProject
    required property Platform.FileDialog openProject
    required property Platform.FileDialog saveAs
    required property Platform.FileDialog exportAs
    required property HueSaturationDialog hueSaturation
    required property OpacityDialog opacity
    required property TexturedFillSettingsDialog texturedFillSettings
    required property PasteAcrossLayersDialog pasteAcrossLayers
    required property CanvasSizePopup canvasSize
    required property ImageSizePopup imageSize
    required property MoveContentsDialog moveContents
    required property RearrangeContentsIntoGridDialog rearrangeContentsIntoGrid
    required property AddGuidesDialog addGuides
    required property OptionsDialog options
    required property AboutDialog about
}
