import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Vexlo

import "."

// Shown while the project exports a GIF, which it does on a thread of its own: how many frames are
// written, and a Cancel button that stops the export and keeps an existing file.
Dialog {
    id: root
    objectName: "gifExportPopup"
    title: qsTr("Exporting GIF")
    modal: true
    dim: false
    closePolicy: Popup.CloseOnEscape
    visible: progress !== null && progress.running

    property Project project
    readonly property GifExportProgress progress: project ? project.gifExportProgress : null

    // Closing the popup while the export runs (Escape) cancels it.
    onClosed: {
        if (progress && progress.running)
            progress.cancel()
    }

    ColumnLayout {
        anchors.fill: parent

        Label {
            objectName: "gifExportProgressLabel"
            text: root.progress ? qsTr("Frame %1 of %2").arg(root.progress.framesWritten).arg(root.progress.frameCount) : ""
        }

        ProgressBar {
            objectName: "gifExportProgressBar"
            from: 0
            to: root.progress ? Math.max(1, root.progress.frameCount) : 1
            value: root.progress ? root.progress.framesWritten : 0
            Layout.preferredWidth: 300
            Layout.fillWidth: true
        }
    }

    footer: DialogButtonBox {
        DialogButton {
            objectName: "gifExportCancelButton"
            text: qsTr("Cancel")
            enabled: root.progress !== null && !root.progress.cancelled
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            onClicked: root.progress.cancel()
        }
    }
}
