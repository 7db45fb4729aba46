import QtQuick
import QtQuick.Controls
import QtQuick.Controls as Controls
import QtQuick.Layouts

import Vexlo

import "."

// One animation of the animation panel's list: a live thumbnail, the name (renamed in place) and
// a button that opens the animation's settings.
EditableDelegate {
    id: root
    objectName: animation ? animation.name + "_Delegate" : ""
    checked: animationSystem !== null && animationSystem.currentAnimationIndex === index

    required property int index
    required property var animation

    property Project project
    property ImageCanvas canvas
    readonly property AnimationSystem animationSystem: project ? project.animationSystem : null
    // While the settings popup edits this row's animation, the thumbnail shows the edited settings.
    property bool editing: false

    signal renamed()
    signal settingsRequested(int animationIndex, var animation)

    onClicked: {
        if (animationSystem)
            animationSystem.currentAnimationIndex = index
    }

    function restoreName() {
        textField.text = Qt.binding(() => root.animation ? root.animation.name : "")
    }

    textField.objectName: "animationNameTextField"
    textField.text: animation ? animation.name : ""

    Connections {
        target: root.textField
        function onAccepted() {
            root.animationSystem.editAnimation.name = root.textField.text
            root.project.renameAnimation(root.index)
            root.restoreName()
            root.renamed()
        }
    }

    // The name field passes Escape on to its row.
    Keys.onEscapePressed: {
        restoreName()
        renamed()
    }

    leftSectionLayout.data: [
        Item {
            Layout.leftMargin: 3
            Layout.preferredWidth: root.height
            Layout.fillHeight: true

            SpriteImageContainer {
                objectName: root.objectName + "ThumbnailPreview"
                anchors.fill: parent
                project: root.project
                animationPlayback: thumbnailPlayback
            }
        }
    ]

    rightSectionLayout.data: [
        Controls.ToolButton {
            objectName: root.objectName + "AnimationSettingsToolButton"
            text: "\uf1de"
            font.family: "FontAwesome"
            focusPolicy: Qt.NoFocus
            Layout.fillHeight: true
            onClicked: root.settingsRequested(root.index, root.animation)

            ToolTip.text: qsTr("Configure this animation")
            ToolTip.visible: hovered
            ToolTip.delay: UiConstants.toolTipDelay
            ToolTip.timeout: UiConstants.toolTipTimeout
        }
    ]

    AnimationPlayback {
        id: thumbnailPlayback
        objectName: root.objectName + "AnimationPlayback"
        animation: root.editing && root.animationSystem ? root.animationSystem.editAnimation : root.animation
        // One whole frame fits the square thumbnail.
        scale: animation && animation.frameWidth > 0 && animation.frameHeight > 0
            ? Math.min(root.height / animation.frameWidth, root.height / animation.frameHeight) : 1
    }
}
