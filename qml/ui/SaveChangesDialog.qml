import QtQuick
import QtQuick.Controls

import Vexlo

// Asks whether to save the project's changes before an action that would lose them. Each request
// connects its handlers and disconnects them again in every outcome, so that no earlier request's
// action can run later.
Dialog {
    id: root
    objectName: "saveChangesDialog"
    title: qsTr("Unsaved changes")
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape

    property Project project
    property var saveAsDialog

    readonly property var logCategory: LoggingCategory {
        name: "ui.saveChangesDialog"
    }

    property var pendingAction: null
    property var saveAsHandlers: null

    function doIfChangesSavedOrDiscarded(actionFunction, skipChangesConfirmationIfNoProject) {
        if (!project) {
            if (skipChangesConfirmationIfNoProject === undefined || skipChangesConfirmationIfNoProject)
                actionFunction()
            return
        }

        if (!project.unsavedChanges) {
            actionFunction()
            return
        }

        pendingAction = actionFunction
        open()
    }

    function performAction() {
        const action = pendingAction
        pendingAction = null
        if (action)
            action()
    }

    function cancel() {
        pendingAction = null
    }

    function disconnectSaveAsHandlers() {
        if (!saveAsHandlers)
            return
        saveAsHandlers.project.errorOccurred.disconnect(saveAsHandlers.failed)
        saveAsHandlers.project.postProjectSaved.disconnect(saveAsHandlers.saved)
        saveAsDialog.rejected.disconnect(saveAsHandlers.rejected)
        saveAsHandlers = null
    }

    // The dialog's acceptance comes before the file is written, so the action waits for the
    // project to report the finished save.
    function saveThroughSaveAsDialog() {
        const handlers = {
            project: project,
            saved: function() {
                disconnectSaveAsHandlers()
                performAction()
            },
            failed: function() {
                // The error itself reaches the error popup through the window.
                disconnectSaveAsHandlers()
                cancel()
            },
            rejected: function() {
                disconnectSaveAsHandlers()
                cancel()
            }
        }
        saveAsHandlers = handlers
        handlers.project.errorOccurred.connect(handlers.failed)
        handlers.project.postProjectSaved.connect(handlers.saved)
        saveAsDialog.rejected.connect(handlers.rejected)
        saveAsDialog.open()
    }

    onAccepted: {
        console.log(logCategory, "accepted (saved) SaveChangesDialog")
        if (project.url.toString().length > 0) {
            if (project.save())
                performAction()
            else
                cancel()
        } else {
            saveThroughSaveAsDialog()
        }
    }

    onRejected: {
        console.log(logCategory, "rejected (cancelled) SaveChangesDialog")
        cancel()
    }

    onDiscarded: {
        console.log(logCategory, "discarded SaveChangesDialog")
        performAction()
        close()
    }

    Label {
        text: qsTr("Save changes to the project before closing?")
    }

    footer: DialogButtonBox {
        DialogButton {
            objectName: "saveChangesDialogCancelButton"
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        DialogButton {
            objectName: "saveChangesDialogSaveButton"
            text: qsTr("Save")
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        DialogButton {
            objectName: "saveChangesDialogDontSaveButton"
            text: qsTr("Don't save")
            DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
        }
    }
}
