import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Vexlo

import "."

// The scale of the animation preview: the preview follows the slider at once; Cancel puts the
// scale back to what it was when the popup opened.
Dialog {
    id: root
    objectName: "animationPreviewSettingsPopup"
    title: qsTr("Animation Preview Settings")
    modal: true
    dim: false
    focus: true
    standardButtons: Dialog.Ok | Dialog.Cancel

    property AnimationPlayback animationPlayback
    property real scaleWhenOpened: 1.0

    onAboutToShow: scaleWhenOpened = animationPlayback ? animationPlayback.scale : 1.0
    onRejected: {
        if (animationPlayback)
            animationPlayback.scale = scaleWhenOpened
    }

    RowLayout {
        Label {
            text: qsTr("Preview Scale")
        }

        Slider {
            id: previewScaleSlider
            objectName: "animationPreviewScaleSlider"
            from: 0.5
            to: 10
            stepSize: 0.01
            leftPadding: 0
            rightPadding: 0
            focusPolicy: Qt.NoFocus
            value: root.animationPlayback ? root.animationPlayback.scale : 1.0
            Layout.preferredWidth: 150

            onMoved: {
                if (root.animationPlayback)
                    root.animationPlayback.scale = value
            }

            ToolTip {
                parent: previewScaleSlider.handle
                visible: previewScaleSlider.hovered
                text: previewScaleSlider.valueAt(previewScaleSlider.position).toFixed(2)
            }
        }
    }
}
