import QtQuick
import QtQuick.Controls

import Vexlo

// A dialog that previews its operation on the project while it is open: opening fills the fields
// (through opening()) and begins the preview, the fields run the operation again on every change,
// acceptance commits what is shown as one undo step, and every other way of closing (Cancel,
// Escape, a press outside, the project switched or closed) puts the project back. A preview in
// which nothing was shown commits nothing.
ProjectDialog {
    id: root

    // The project whose preview runs, kept so that the preview ends on it even when another
    // project has become current meanwhile.
    property Project previewProject: null
    // How many previews the dialog has begun.
    property int previewCount: 0

    signal opening()

    onAboutToShow: {
        if (!project)
            return
        opening()
        previewProject = project
        ++previewCount
        project.beginLivePreview()
    }

    onAccepted: endPreview(Project.CommitModification)
    onRejected: endPreview(Project.RollbackModification)
    // Closing by other means (Escape without rejection, close()) rolls back too; later, since the
    // dialog may close before it reports its acceptance, but only the preview that was closed, not
    // one begun by opening the dialog again meanwhile.
    onClosed: {
        const closedPreview = previewCount
        Qt.callLater(() => {
            if (previewCount === closedPreview)
                endPreview(Project.RollbackModification)
        })
    }
    onProjectChanged: {
        if (!previewProject)
            return
        endPreview(Project.RollbackModification)
        close()
    }

    function endPreview(action) {
        const previewed = previewProject
        previewProject = null
        if (previewed)
            previewed.endLivePreview(action)
    }
}
