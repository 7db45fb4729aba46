import QtQuick

import Vexlo

// Tells its owner when to read its view state from a newly current project and when to write it
// into a project that is about to be saved.
Item {
    id: root

    property Project project

    signal readyToLoad()
    signal readyToSave()

    // Waits for the current event to finish, so that every binding on the new project has settled.
    onProjectChanged: Qt.callLater(notifyReadyToLoad)
    // A document created while a project is already current (a panel loaded on demand) reads
    // that project's state as well.
    Component.onCompleted: Qt.callLater(notifyReadyToLoad)

    function notifyReadyToLoad() {
        if (project)
            readyToLoad()
    }

    Connections {
        target: root.project
        function onPreProjectSaved() { root.readyToSave() }
    }
}
