import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Vexlo

import "."

// Scales the image, previewing each size. With the aspect-ratio button checked, a change of one
// side sets the other from the ratio of the size that the image had when the dialog opened: a
// ratio taken from each truncated preview would drift further with every step.
LivePreviewDialog {
    id: root
    objectName: "imageSizePopup"
    title: qsTr("Choose a size for the image")
    firstField: widthSpinBox

    property size sizeWhenOpened: Qt.size(1, 1)
    readonly property real aspectRatio: sizeWhenOpened.width / sizeWhenOpened.height

    onOpening: {
        sizeWhenOpened = project.size
        widthSpinBox.value = project.size.width
        heightSpinBox.value = project.size.height
        smoothCheckBox.checked = false
    }

    // Image and layered image projects each have their own resize.
    function preview() {
        const layeredProject = project as LayeredImageProject
        if (layeredProject)
            layeredProject.resize(widthSpinBox.value, heightSpinBox.value, smoothCheckBox.checked)
        else
            (project as ImageProject).resize(widthSpinBox.value, heightSpinBox.value, smoothCheckBox.checked)
    }

    GridLayout {
        columns: 3

        // The aspect-ratio button, joined to both size rows by a bracket line above and below it.
        Item {
            id: aspectRatioColumn
            Layout.rowSpan: 2
            Layout.fillHeight: true
            implicitWidth: preserveAspectRatioButton.implicitWidth

            Repeater {
                model: 2

                Item {
                    id: bracket
                    required property int index
                    readonly property bool above: index === 0
                    readonly property real stubWidth: Math.max(0, preserveAspectRatioButton.width / 2 - 6)

                    anchors.fill: parent

                    Rectangle {
                        x: Math.round(bracket.width / 2)
                        y: bracket.above ? Math.round(bracket.height / 4) : preserveAspectRatioButton.y + preserveAspectRatioButton.height
                        width: 1
                        height: Math.max(0, bracket.above
                            ? preserveAspectRatioButton.y - y
                            : Math.round(bracket.height * 3 / 4) - y)
                        color: preserveAspectRatioButton.palette.mid
                    }

                    Rectangle {
                        x: Math.round(bracket.width / 2)
                        y: bracket.above ? Math.round(bracket.height / 4) : Math.round(bracket.height * 3 / 4)
                        width: bracket.stubWidth
                        height: 1
                        color: preserveAspectRatioButton.palette.mid
                    }
                }
            }

            Button {
                id: preserveAspectRatioButton
                objectName: "preserveAspectRatioButton"
                anchors.centerIn: parent
                text: "\uf0c1"
                font.family: "FontAwesome"
                flat: true
                checkable: true
                checked: true
                focusPolicy: Qt.NoFocus

                ToolTip.text: qsTr("Preserve aspect ratio")
                ToolTip.visible: hovered
                ToolTip.delay: UiConstants.toolTipDelay
                ToolTip.timeout: UiConstants.toolTipTimeout
            }
        }

        Label {
            text: qsTr("Image width")
        }

        DialogSpinBox {
            id: widthSpinBox
            objectName: "changeImageWidthSpinBox"
            dialog: root
            from: 1
            to: 5120
            toolTipText: qsTr("Image width in pixels")
            onEdited: {
                if (preserveAspectRatioButton.checked)
                    heightSpinBox.value = Math.floor(value / root.aspectRatio)
                root.preview()
            }
        }

        Label {
            text: qsTr("Image height")
        }

        DialogSpinBox {
            id: heightSpinBox
            objectName: "changeImageHeightSpinBox"
            dialog: root
            from: 1
            to: 5120
            toolTipText: qsTr("Image height in pixels")
            onEdited: {
                if (preserveAspectRatioButton.checked)
                    widthSpinBox.value = Math.floor(value * root.aspectRatio)
                root.preview()
            }
        }

        DialogCheckBox {
            id: smoothCheckBox
            objectName: "smoothCheckBox"
            dialog: root
            text: qsTr("Smooth")
            toolTipText: qsTr("Resize smoothly using bilinear filtering")
            Layout.columnSpan: 3
            onToggled: root.preview()
        }
    }
}
