import QtQuick
import QtQuick.Controls
import QtQuick.Controls as Controls
import QtQuick.Layouts
import Qt.labs.platform as Platform

import Vexlo

import "."

// The animations of an image or layered image project: a scaled preview of the current animation
// with its playback controls and GIF export, and the list of animations with their thumbnails.
Panel {
    id: root
    objectName: "animationPanel"
    title: qsTr("Animation")
    clip: true
    padding: 12
    leftPadding: 0
    rightPadding: 0
    enabled: project !== null && animationPlayback !== null
    settingsPopup: animationPreviewSettingsPopup

    required property Actions actions
    property Project project
    property ImageCanvas canvas

    readonly property AnimationSystem animationSystem: project ? project.animationSystem : null
    readonly property var currentAnimation: animationSystem ? animationSystem.currentAnimation : null
    readonly property AnimationPlayback animationPlayback: animationSystem ? animationSystem.currentAnimationPlayback : null
    readonly property int currentAnimationIndex: animationSystem ? animationSystem.currentAnimationIndex : -1

    readonly property int minimumListRowCount: 1

    // The playback controls, a row of the list and the buttons under it; the preview shrinks.
    minimumUsefulHeight: header.implicitHeight + topPadding + bottomPadding + playbackSeparator.implicitHeight
        + playbackRow.implicitHeight + listSeparator.implicitHeight + minimumListRowCount * animationListView.rowHeight
        + bottomSeparator.implicitHeight + footer.implicitHeight + 2 * spacing

    function focusCanvas() {
        if (canvas)
            canvas.forceActiveFocus()
    }

    UiStateSerialisation {
        project: root.project
        onReadyToLoad: root.expanded = root.project.uiState.value("animationPanelExpanded", true)
        onReadyToSave: root.project.uiState.setValue("animationPanelExpanded", root.expanded)
    }

    // The list shows a new animation, however it was added.
    Connections {
        target: root.actions.addAnimation
        function onTriggered() { animationListView.currentIndex = root.currentAnimationIndex }
    }

    FontLoader {
        id: typiconsFont
        source: "qrc:/fonts/Typicons.ttf"
    }

    AnimationPreviewSettingsPopup {
        id: animationPreviewSettingsPopup
        parent: Overlay.overlay
        anchors.centerIn: parent
        animationPlayback: root.animationPlayback
        onClosed: root.focusCanvas()
    }

    AnimationSettingsPopup {
        id: animationSettingsPopup
        parent: Overlay.overlay
        anchors.centerIn: parent
        project: root.project
        animationSystem: root.animationSystem
        onClosed: root.focusCanvas()
    }

    GifExportPopup {
        id: gifExportPopup
        parent: Overlay.overlay
        anchors.centerIn: parent
        project: root.project
        onClosed: root.focusCanvas()
    }

    Platform.FileDialog {
        id: saveGifDialog
        objectName: "saveGifDialog"
        fileMode: Platform.FileDialog.SaveFile
        nameFilters: [qsTr("GIF files (*.gif)")]
        defaultSuffix: "gif"
        onAccepted: root.project.exportGif(file)
    }

    contentItem: ColumnLayout {
        visible: root.expanded
        spacing: 0

        Flickable {
            id: previewFlickable
            objectName: "animationPanelFlickable"
            clip: true
            contentWidth: animationPreviewContainer.implicitWidth
            contentHeight: animationPreviewContainer.implicitHeight
            interactive: contentWidth > width || contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.fillWidth: true
            // The list below keeps at least two thirds of the panel, and in a short panel the
            // preview gives up its height first.
            Layout.fillHeight: true
            Layout.minimumHeight: 0
            Layout.maximumHeight: Math.min(contentHeight, root.availableHeight / 3)
            Layout.preferredHeight: Layout.maximumHeight

            ScrollBar.horizontal: ScrollBar {}
            ScrollBar.vertical: ScrollBar {}

            SpriteImageContainer {
                id: animationPreviewContainer
                objectName: "animationPreviewContainer"
                x: Math.max(0, (previewFlickable.width - width) / 2)
                width: implicitWidth
                height: implicitHeight
                project: root.project
                animationPlayback: root.animationPlayback
            }
        }

        VerticalSeparator {
            id: playbackSeparator
            padding: 6
            topPadding: 4
            Layout.fillWidth: true
        }

        RowLayout {
            id: playbackRow
            enabled: root.currentAnimation !== null
            spacing: 0
            Layout.leftMargin: 6
            Layout.rightMargin: 6

            Controls.ToolButton {
                objectName: "animationPlayPauseButton"
                action: root.actions.animationPlay
                text: root.enabled && root.animationPlayback && root.animationPlayback.playing ? "\uf04c" : "\uf04b"
                font.family: "FontAwesome"
                focusPolicy: Qt.NoFocus
            }

            Slider {
                id: animationSeekSlider
                objectName: "animationSeekSlider"
                from: 0
                to: root.currentAnimation ? root.currentAnimation.frameCount - 1 : 1
                stepSize: 1
                focusPolicy: Qt.NoFocus
                value: root.animationPlayback ? root.animationPlayback.currentFrameIndex : 0
                Layout.fillWidth: true

                onMoved: root.animationPlayback.currentFrameIndex = value

                ToolTip {
                    parent: animationSeekSlider.handle
                    visible: (animationSeekSlider.hovered || animationSeekSlider.pressed)
                        && root.animationPlayback !== null && root.currentAnimation !== null
                    text: qsTr("Frame %1").arg(animationSeekSlider.value + 1)
                }

                Binding {
                    target: root.canvas
                    when: root.canvas !== null
                    property: "highlightedAnimationFrameIndex"
                    value: animationSeekSlider.pressed ? animationSeekSlider.value : -1
                }
            }

            Controls.ToolButton {
                objectName: "animationLoopButton"
                text: "\ue800"
                font.family: typiconsFont.name
                checkable: true
                checked: root.animationPlayback ? root.animationPlayback.loop : false
                focusPolicy: Qt.NoFocus
                onClicked: root.animationPlayback.loop = checked
            }

            Controls.ToolButton {
                objectName: "exportGifButton"
                text: "\uf019"
                font.family: "FontAwesome"
                focusPolicy: Qt.NoFocus
                enabled: root.project !== null && !root.project.gifExportProgress.running
                onClicked: saveGifDialog.open()

                ToolTip.text: qsTr("Export this animation as a GIF")
                ToolTip.visible: hovered
                ToolTip.delay: UiConstants.toolTipDelay
                ToolTip.timeout: UiConstants.toolTipTimeout
            }
        }

        VerticalSeparator {
            id: listSeparator
            padding: 6
            bottomPadding: 4
            Layout.fillWidth: true
        }

        ListView {
            id: animationListView
            objectName: "animationListView"
            boundsBehavior: ListView.StopAtBounds
            clip: true
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: root.minimumListRowCount * rowHeight

            readonly property int rowHeight: 48

            ScrollBar.vertical: ScrollBar {}

            ButtonGroup {
                id: animationPanelButtonGroup
                objectName: "animationPanelButtonGroup"
            }

            model: AnimationModel {
                animationSystem: root.animationSystem
            }

            delegate: AnimationDelegate {
                width: animationListView.width
                height: animationListView.rowHeight
                project: root.project
                canvas: root.canvas
                ButtonGroup.group: animationPanelButtonGroup
                editing: animationSettingsPopup.visible && animationSettingsPopup.animationIndex === index
                onRenamed: root.focusCanvas()
                onSettingsRequested: (animationIndex, animation) => {
                    animationSettingsPopup.animationIndex = animationIndex
                    animationSettingsPopup.animation = animation
                    animationSettingsPopup.open()
                }
            }
        }

        VerticalSeparator {
            id: bottomSeparator
            padding: 6
            Layout.fillWidth: true
        }
    }

    footer: RowLayout {
        visible: root.expanded
        spacing: 0

        RowActionButton {
            objectName: "newAnimationButton"
            action: root.actions.addAnimation
            text: "+"
            Layout.leftMargin: 6
            ToolTip.text: qsTr("Add a new animation")
        }

        RowActionButton {
            objectName: "moveAnimationDownButton"
            action: root.actions.moveAnimationDown
            text: "\uf107"
            font.family: "FontAwesome"
            ToolTip.text: qsTr("Move the current animation down")
        }

        RowActionButton {
            objectName: "moveAnimationUpButton"
            action: root.actions.moveAnimationUp
            text: "\uf106"
            font.family: "FontAwesome"
            ToolTip.text: qsTr("Move the current animation up")
        }

        RowActionButton {
            objectName: "duplicateAnimationButton"
            action: root.actions.duplicateAnimation
            text: "\uf24d"
            font.family: "FontAwesome"
            ToolTip.text: qsTr("Duplicate the animation layer")
        }

        Item {
            Layout.fillWidth: true
        }

        RowActionButton {
            objectName: "deleteAnimationButton"
            action: root.actions.deleteAnimation
            text: "\uf1f8"
            font.family: "FontAwesome"
            ToolTip.text: qsTr("Delete the current animation")
        }
    }
}
