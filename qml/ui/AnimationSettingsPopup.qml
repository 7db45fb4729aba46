import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Vexlo

import "."

// Edits an animation's frames, rate and direction. Every change goes at once into the animation
// system's edit animation, which the row's thumbnail shows meanwhile; OK applies it to the
// animation as one undoable step, Cancel leaves the animation as it was.
Dialog {
    id: root
    objectName: "animationSettingsPopup"
    title: qsTr("Animation Settings")
    modal: true
    dim: false
    focus: true
    standardButtons: Dialog.Ok | Dialog.Cancel

    property Project project
    property AnimationSystem animationSystem
    property int animationIndex: -1
    property var animation: null

    readonly property var editAnimation: animationSystem ? animationSystem.editAnimation : null
    // Copying the animation into the controls must not write back into the edit animation.
    property bool copyingSettings: false
    // Return was pressed in a spin box whose typed value was not yet committed: its commit accepts.
    property bool acceptOnCommit: false

    function copyAnimationSettings() {
        if (!animation || !editAnimation)
            return
        copyingSettings = true
        for (const name of ["name", "fps", "frameCount", "frameX", "frameY", "frameWidth", "frameHeight", "reverse"])
            editAnimation[name] = animation[name]
        frameXSpinBox.value = animation.frameX
        frameYSpinBox.value = animation.frameY
        frameWidthSpinBox.value = animation.frameWidth
        frameHeightSpinBox.value = animation.frameHeight
        frameCountSpinBox.value = animation.frameCount
        fpsSpinBox.value = animation.fps
        reverseCheckBox.checked = animation.reverse
        copyingSettings = false
    }

    function writeSetting(name, value) {
        if (copyingSettings || !editAnimation)
            return
        editAnimation[name] = value
    }

    // How many times the popup has opened.
    property int openCount: 0

    onAboutToShow: {
        ++openCount
        copyAnimationSettings()
    }
    onOpened: frameXSpinBox.contentItem.forceActiveFocus()
    onAccepted: project.modifyAnimation(animationIndex)
    // However the popup closes, it forgets any accept still waiting for a commit, and then the
    // animation: later, since the popup may close before it reports its acceptance, and only if it
    // has not opened again meanwhile.
    onClosed: {
        acceptOnCommit = false
        const closedOpening = openCount
        Qt.callLater(() => {
            if (openCount !== closedOpening)
                return
            animationIndex = -1
            animation = null
        })
    }

    // A spin box reports each committed value with its setting's name, and Return with whether
    // the text in it was already committed.
    component SettingsSpinBox: SpinBox {
        editable: true
        focusPolicy: Qt.TabFocus
        Layout.preferredWidth: 180

        required property string settingName
        property string toolTipText

        signal settingEdited(string name, int value)
        signal returnPressed(bool committed)

        onValueModified: settingEdited(settingName, value)
        Keys.onReturnPressed: returnPressed(contentItem.text === textFromValue(value, locale))
        Keys.onEnterPressed: returnPressed(contentItem.text === textFromValue(value, locale))

        ToolTip.text: toolTipText
        ToolTip.visible: hovered
        ToolTip.delay: UiConstants.toolTipDelay
        ToolTip.timeout: UiConstants.toolTipTimeout
    }

    function applyEditedSetting(name, value) {
        writeSetting(name, value)
        if (acceptOnCommit)
            accept()
    }

    // A value typed but not yet committed is committed after Return, and its notification then
    // accepts; one already committed accepts at once.
    function acceptOrWaitForCommit(committed) {
        if (committed)
            accept()
        else
            acceptOnCommit = true
    }

    Component.onCompleted: {
        for (const spinBox of [frameXSpinBox, frameYSpinBox, frameWidthSpinBox, frameHeightSpinBox, frameCountSpinBox, fpsSpinBox]) {
            spinBox.settingEdited.connect(applyEditedSetting)
            spinBox.returnPressed.connect(acceptOrWaitForCommit)
        }
    }

    component SettingsLabel: Label {
        Layout.preferredWidth: labelMetrics.width
    }

    TextMetrics {
        id: labelMetrics
        text: qsTr("Frame Height......")
    }

    GridLayout {
        columns: 2
        enabled: root.animation !== null

        SettingsLabel {
            text: qsTr("Frame X")
        }
        SettingsSpinBox {
            id: frameXSpinBox
            objectName: "animationFrameXSpinBox"
            settingName: "frameX"
            from: 0
            to: 4096
            toolTipText: qsTr("X coordinate of the first frame to animate")
        }

        SettingsLabel {
            text: qsTr("Frame Y")
        }
        SettingsSpinBox {
            id: frameYSpinBox
            objectName: "animationFrameYSpinBox"
            settingName: "frameY"
            from: 0
            to: 4096
            toolTipText: qsTr("Y coordinate of the first frame to animate")
        }

        SettingsLabel {
            text: qsTr("Frame Width")
        }
        SettingsSpinBox {
            id: frameWidthSpinBox
            objectName: "animationFrameWidthSpinBox"
            settingName: "frameWidth"
            from: 1
            to: 512
            toolTipText: qsTr("Width of each frame")
        }

        SettingsLabel {
            text: qsTr("Frame Height")
        }
        SettingsSpinBox {
            id: frameHeightSpinBox
            objectName: "animationFrameHeightSpinBox"
            settingName: "frameHeight"
            from: 1
            to: 512
            toolTipText: qsTr("Height of each frame")
        }

        SettingsLabel {
            text: qsTr("Frame Count")
        }
        SettingsSpinBox {
            id: frameCountSpinBox
            objectName: "animationFrameCountSpinBox"
            settingName: "frameCount"
            from: 1
            to: 1000
            toolTipText: qsTr("The number of frames to animate")
        }

        SettingsLabel {
            text: qsTr("FPS")
        }
        SettingsSpinBox {
            id: fpsSpinBox
            objectName: "animationFpsSpinBox"
            settingName: "fps"
            from: 1
            to: 60
            toolTipText: qsTr("Frames per second")
        }

        SettingsLabel {
            text: qsTr("Reverse")
        }
        CheckBox {
            id: reverseCheckBox
            objectName: "animationReverseCheckBox"
            onClicked: root.writeSetting("reverse", checked)

            ToolTip.text: qsTr("Reverse the animation")
            ToolTip.visible: hovered
            ToolTip.delay: UiConstants.toolTipDelay
            ToolTip.timeout: UiConstants.toolTipTimeout
        }
    }
}
