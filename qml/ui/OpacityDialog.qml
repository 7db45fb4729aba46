import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Vexlo

import "."

// Changes the opacity of the selection's pixels, optionally sparing fully transparent or fully
// opaque pixels.
SelectionAdjustmentDialog {
    id: root
    objectName: "opacityDialog"
    title: qsTr("Opacity")

    // An offset added to every pixel's alpha.
    property real hslAlpha

    readonly property int alphaAdjustmentFlags: ImageCanvas.DefaultAlphaAdjustment
        | (doNotModifyFullyTransparentPixelsCheckBox.checked ? ImageCanvas.DoNotModifyFullyTransparentPixels : 0)
        | (doNotModifyFullyOpaquePixelsCheckBox.checked ? ImageCanvas.DoNotModifyFullyOpaquePixels : 0)

    function modify() {
        root.canvas.modifySelectionHsl(0, 0, 0, hslAlpha, alphaAdjustmentFlags)
    }

    onOpening: {
        hslAlpha = 0
        opacityTextField.forceActiveFocus()
    }

    contentItem: GridLayout {
        columns: 3
        columnSpacing: 24
        rowSpacing: 0

        Label {
            text: qsTr("Opacity")
        }
        Slider {
            objectName: root.objectName + "OpacitySlider"
            from: -1
            to: 1
            stepSize: 0.001
            value: root.hslAlpha
            onMoved: {
                root.hslAlpha = value
                root.modify()
            }
            Keys.onReturnPressed: root.accept()

            ToolTip.text: qsTr("Changes the opacity of the image")
            ToolTip.visible: hovered
            ToolTip.delay: UiConstants.toolTipDelay
            ToolTip.timeout: UiConstants.toolTipTimeout
        }
        DoubleTextField {
            id: opacityTextField
            objectName: root.objectName + "OpacityTextField"
            propertySource: root
            propertyName: "hslAlpha"
            maximumLength: 6
            Layout.maximumWidth: valueMetrics.width + leftPadding + rightPadding
            onValueModified: root.modify()
            onAccepted: root.accept()
        }

        CheckBox {
            id: doNotModifyFullyTransparentPixelsCheckBox
            objectName: "doNotModifyFullyTransparentPixelsCheckBox"
            text: qsTr("Do not modify fully transparent pixels")
            checked: true
            onClicked: root.modify()
            Layout.columnSpan: 3

            ToolTip.text: qsTr("Only change the alpha if it's non-zero to prevent fully transparent pixels from gaining opacity.")
            ToolTip.visible: hovered
            ToolTip.delay: UiConstants.toolTipDelay
            ToolTip.timeout: UiConstants.toolTipTimeout
        }
        CheckBox {
            id: doNotModifyFullyOpaquePixelsCheckBox
            objectName: "doNotModifyFullyOpaquePixelsCheckBox"
            text: qsTr("Do not modify fully opaque pixels")
            checked: true
            onClicked: root.modify()
            Layout.columnSpan: 3

            ToolTip.text: qsTr("Only change the alpha if it's less than one to prevent fully opaque pixels from losing opacity.")
            ToolTip.visible: hovered
            ToolTip.delay: UiConstants.toolTipDelay
            ToolTip.timeout: UiConstants.toolTipTimeout
        }

        TextMetrics {
            id: valueMetrics
            text: "-0.0001"
        }
    }
}
