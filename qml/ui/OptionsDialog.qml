import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The preferences on two tabs. Each opening shows the stored settings; OK writes the controls
// back, Cancel writes nothing, and Restore Defaults returns every setting to its default at once.
Dialog {
    id: root
    objectName: "optionsDialog"
    modal: true
    focus: true
    // Tall enough to show the general settings and a good part of the shortcuts at once, but
    // never taller than the window.
    implicitWidth: 560
    implicitHeight: parent ? Math.max(400, Math.min(720, parent.height - 48)) : 400
    standardButtons: Dialog.Ok | Dialog.Cancel | Dialog.RestoreDefaults

    // The window whose opacity previews the opacity slider.
    property var window

    function revert() {
        appearanceTab.revert()
        behaviourTab.revert()
    }

    Component.onCompleted: {
        standardButton(Dialog.Ok).objectName = "optionsDialogOkButton"
        standardButton(Dialog.Cancel).objectName = "optionsDialogCancelButton"
        standardButton(Dialog.RestoreDefaults).objectName = "optionsDialogRestoreDefaultsButton"
    }

    onAboutToShow: revert()
    onAccepted: {
        appearanceTab.apply()
        behaviourTab.apply()
    }
    onReset: {
        settings.resetToDefaults()
        revert()
    }

    header: TabBar {
        id: tabBar
        clip: true

        TabButton {
            objectName: "appearanceTabButton"
            text: qsTr("Appearance")
        }
        TabButton {
            objectName: "behaviourTabButton"
            text: qsTr("Behaviour")
        }
    }

    StackLayout {
        anchors.fill: parent
        currentIndex: tabBar.currentIndex

        AppearanceTab {
            id: appearanceTab
            window: root.window
        }
        BehaviourTab {
            id: behaviourTab
        }
    }
}
