import QtQuick
import QtQuick as Quick
import QtQuick.Controls
import QtQuick.Layouts

import Vexlo

// One shortcut of the options dialog: its name and a button that records a new key sequence once
// clicked. The recorded sequence stays pending until the dialog writes it.
ColumnLayout {
    id: root
    objectName: shortcutName + "Row"
    spacing: 0

    property string shortcutName
    property string shortcutDisplayName
    property alias originalSequence: editor.originalSequence
    readonly property alias hasChanged: editor.hasChanged
    readonly property alias newSequence: editor.newSequence
    // The sequences that the other shortcuts use, refused by the recording.
    property alias sequencesInUse: editor.sequencesInUse

    // Lets the owner tell the sequences in use just before they are needed.
    signal recordingStarted()

    // The sequence the shortcut has while the dialog is open: the pending one, else the stored one.
    readonly property string effectiveSequence: hasChanged ? newSequence : originalSequence

    function reset() {
        editor.reset()
    }

    RowLayout {
        Label {
            text: root.shortcutDisplayName
            Layout.leftMargin: 10
            Layout.fillWidth: true
        }

        KeySequenceEditor {
            id: editor
            objectName: root.shortcutName + "Editor"
            enabled: root.shortcutName.length > 0
            originalSequence: enabled ? settings[root.shortcutName] : ""
            implicitWidth: button.implicitWidth
            implicitHeight: button.implicitHeight
            Layout.minimumWidth: 200

            // Escape ends the recording instead of closing the dialog.
            Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape
            onActiveFocusChanged: {
                if (activeFocus)
                    root.recordingStarted()
            }

            ItemDelegate {
                id: button
                objectName: root.shortcutName + "Button"
                width: parent.width
                implicitWidth: 200
                // Clicking must not take the focus that the recording needs.
                focusPolicy: Qt.NoFocus
                text: editor.displaySequence
                font.bold: editor.hasChanged
                onClicked: editor.forceActiveFocus()

                SequentialAnimation on opacity {
                    running: editor.activeFocus
                    // The module's own Animation type hides the toolkit's here.
                    loops: Quick.Animation.Infinite
                    alwaysRunToEnd: true

                    NumberAnimation {
                        to: 0.5
                        duration: 300
                    }
                    NumberAnimation {
                        to: 1
                        duration: 300
                    }
                }
            }
        }
    }

    Label {
        objectName: root.shortcutName + "Refusal"
        text: editor.refusal
        visible: text.length > 0
        color: "#e53935"
        wrapMode: Label.Wrap
        Layout.leftMargin: 10
        Layout.fillWidth: true
    }
}
