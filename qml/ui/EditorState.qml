import QtQml

import Vexlo

// What the window, the actions and the tool bar know of the document being edited, worked out in
// this one place: the project, its kind, whether it is loaded and whether its canvas is ready.
QtObject {
    id: root

    required property ProjectManager projectManager
    property ImageCanvas canvas

    readonly property Project project: projectManager.project
    // The kind counts once the project manager has adopted the project, as the canvas and the
    // panels do: an outgoing project's kind never applies to the next one.
    readonly property int projectType: project !== null && projectManager.ready ? project.type : Project.UnknownType
    readonly property bool isImageProjectType: projectType === Project.ImageType || projectType === Project.LayeredImageType
    readonly property bool isLayeredImageProjectType: projectType === Project.LayeredImageType
    readonly property bool isTilesetProjectType: projectType === Project.TilesetType
    readonly property bool projectLoaded: project !== null && project.loaded
    readonly property bool canvasReady: canvas !== null && projectLoaded
}
