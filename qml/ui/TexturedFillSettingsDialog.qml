import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Vexlo

import "."

// Edits the textured fill's settings on a copy of the canvas's, previewed live; OK hands the copy
// to the canvas, Cancel drops it.
Dialog {
    id: root
    objectName: "texturedFillSettingsDialog"
    title: qsTr("Textured Fill settings")
    modal: true
    dim: false
    focus: true

    property Project project
    property ImageCanvas canvas

    readonly property TexturedFillParameters parameters: previewItem.parameters
    readonly property bool previewEnabled: parameters.type !== TexturedFillParameters.SwatchFillType
        || parameters.swatch.nonZeroProbabilitySum

    onAboutToShow: {
        if (project && canvas)
            parameters.copy(canvas.texturedFillParameters)
    }

    function showColourInSwatch(colour) {
        const index = probabilitySwatchModel.indexOfColour(colour)
        if (index === -1) {
            console.warn("Index of colour " + colour + " does not exist in ProbabilitySwatchModel")
            return
        }
        swatchListView.positionViewAtIndex(index, ListView.Center)
        const row = swatchListView.itemAtIndex(index) as TexturedFillSwatchDelegate
        if (row)
            row.highlight()
    }

    contentItem: GridLayout {
        columns: 2

        Label {
            text: qsTr("Fill type")
        }

        ComboBox {
            objectName: "fillTypeComboBox"
            model: [qsTr("Variance"), qsTr("Swatch")]
            currentIndex: root.parameters.type
            focusPolicy: Qt.NoFocus
            Layout.fillWidth: true
            onActivated: index => root.parameters.type = index
        }

        StackLayout {
            id: pages
            currentIndex: root.parameters.type
            Layout.columnSpan: 2
            Layout.fillWidth: true

            GridLayout {
                id: variancePage
                columns: 2

                CheckBox {
                    id: hueVarianceCheckBox
                    objectName: "hueVarianceCheckBox"
                    text: qsTr("Hue variance")
                    checked: root.parameters.hue.enabled
                    focusPolicy: Qt.NoFocus
                    onToggled: root.parameters.hue.enabled = checked
                    ToolTip.text: qsTr("Enable random variance in hue")
                    ToolTip.visible: hovered
                    ToolTip.delay: UiConstants.toolTipDelay
                    ToolTip.timeout: UiConstants.toolTipTimeout
                }

                TexturedFillVarianceRangedSlider {
                    objectName: "hueVarianceSlider"
                    displayName: qsTr("hue")
                    parameter: root.parameters.hue
                    enabled: hueVarianceCheckBox.checked
                    Layout.fillWidth: true
                }

                CheckBox {
                    id: saturationVarianceCheckBox
                    objectName: "saturationVarianceCheckBox"
                    text: qsTr("Saturation variance")
                    checked: root.parameters.saturation.enabled
                    focusPolicy: Qt.NoFocus
                    onToggled: root.parameters.saturation.enabled = checked
                    ToolTip.text: qsTr("Enable random variance in saturation")
                    ToolTip.visible: hovered
                    ToolTip.delay: UiConstants.toolTipDelay
                    ToolTip.timeout: UiConstants.toolTipTimeout
                }

                TexturedFillVarianceRangedSlider {
                    objectName: "saturationVarianceSlider"
                    displayName: qsTr("saturation")
                    parameter: root.parameters.saturation
                    enabled: saturationVarianceCheckBox.checked
                    Layout.fillWidth: true
                }

                CheckBox {
                    id: lightnessVarianceCheckBox
                    objectName: "lightnessVarianceCheckBox"
                    text: qsTr("Lightness variance")
                    checked: root.parameters.lightness.enabled
                    focusPolicy: Qt.NoFocus
                    onToggled: root.parameters.lightness.enabled = checked
                    ToolTip.text: qsTr("Enable random variance in lightness")
                    ToolTip.visible: hovered
                    ToolTip.delay: UiConstants.toolTipDelay
                    ToolTip.timeout: UiConstants.toolTipTimeout
                }

                TexturedFillVarianceRangedSlider {
                    id: lightnessVarianceSlider
                    objectName: "lightnessVarianceSlider"
                    displayName: qsTr("lightness")
                    parameter: root.parameters.lightness
                    enabled: lightnessVarianceCheckBox.checked
                    Layout.fillWidth: true
                }
            }

            Item {
                implicitHeight: variancePage.implicitHeight

                ListView {
                    id: swatchListView
                    objectName: "texturedFillSwatchListView"
                    anchors.fill: parent
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {
                        parent: swatchListView.parent
                        anchors.left: swatchListView.right
                        anchors.top: swatchListView.top
                        anchors.bottom: swatchListView.bottom
                    }

                    model: ProbabilitySwatchModel {
                        id: probabilitySwatchModel
                        objectName: "texturedFillProbabilitySwatchModel"
                        swatch: root.parameters.swatch
                    }

                    delegate: TexturedFillSwatchDelegate {
                        id: swatchDelegate
                        width: swatchListView.width

                        onDeleted: root.parameters.swatch.removeColour(index)

                        Connections {
                            target: swatchDelegate.probabilitySlider
                            function onPressedChanged() {
                                const slider = swatchDelegate.probabilitySlider
                                if (!slider.pressed)
                                    root.parameters.swatch.setProbability(swatchDelegate.index, slider.valueAt(slider.position))
                            }
                        }
                    }
                }

                ViewBorder {
                    width: parent.width
                    anchors.top: parent.top
                }

                ViewBorder {
                    width: parent.width
                    anchors.bottom: parent.bottom
                }

                Label {
                    text: qsTr("No colours in swatch")
                    font.pointSize: root.font.pointSize * 1.1
                    anchors.centerIn: parent
                    visible: swatchListView.count === 0
                }
            }
        }

        Label {
            text: qsTr("Preview scale")
        }

        Slider {
            id: previewScaleSlider
            objectName: "previewScaleSlider"
            from: 1
            to: 30
            enabled: root.previewEnabled
            focusPolicy: Qt.NoFocus
            Layout.fillWidth: true
            Layout.maximumWidth: lightnessVarianceSlider.width

            ToolTip {
                parent: previewScaleSlider.handle
                visible: previewScaleSlider.pressed
                text: previewScaleSlider.valueAt(previewScaleSlider.position).toFixed(1)
            }
        }

        Rectangle {
            objectName: "texturedFillPreviewBackground"
            color: "black"
            clip: true
            Layout.columnSpan: 2
            Layout.preferredWidth: 400
            Layout.preferredHeight: 200
            Layout.fillWidth: true
            Layout.fillHeight: true

            TexturedFillPreviewItem {
                id: previewItem
                objectName: "texturedFillSettingsPreviewItem"
                anchors.fill: parent
                canvas: root.canvas
                enabled: root.previewEnabled
                scale: previewScaleSlider.value
                smooth: false
                onColourClicked: colour => root.showColourInSwatch(colour)
            }
        }
    }

    footer: DialogButtonBox {
        DialogButton {
            objectName: "texturedFillSettingsDialogOkButton"
            text: qsTr("OK")
            onClicked: {
                root.canvas.texturedFillParameters.copy(root.parameters)
                root.close()
            }
        }

        DialogButton {
            objectName: "texturedFillSettingsCancelButton"
            text: qsTr("Cancel")
            onClicked: root.close()
        }
    }
}
