import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import "."

// Shifts the hue, saturation and lightness of the selection's pixels.
SelectionAdjustmentDialog {
    id: root
    objectName: "hueSaturationDialog"
    // As wide as the other small dialogs, so that its buttons are not squeezed together.
    width: Math.max(implicitWidth, 300)
    title: qsTr("Hue/Saturation")

    // Offsets added to every pixel, not colours.
    property real hslHue
    property real hslSaturation
    property real hslLightness
    property real hslAlpha

    function modify() {
        root.canvas.modifySelectionHsl(hslHue, hslSaturation, hslLightness)
    }

    onOpening: {
        hslHue = 0
        hslSaturation = 0
        hslLightness = 0
        hslAlpha = 0
        hueTextField.forceActiveFocus()
    }

    contentItem: GridLayout {
        columns: 2
        rowSpacing: 0

        Label {
            text: qsTr("Hue")
        }
        DoubleTextField {
            id: hueTextField
            objectName: root.objectName + "HueTextField"
            propertySource: root
            propertyName: "hslHue"
            maximumLength: 6
            Layout.maximumWidth: valueMetrics.width + leftPadding + rightPadding
            onValueModified: root.modify()
            onAccepted: root.accept()
        }
        HslSlider {
            objectName: root.objectName + "HueSlider"
            value: root.hslHue
            toolTipText: qsTr("Changes the hue of the image")
            onMoved: {
                root.hslHue = value
                root.modify()
            }
            Keys.onReturnPressed: root.accept()
        }

        Label {
            text: qsTr("Saturation")
        }
        DoubleTextField {
            objectName: root.objectName + "SaturationTextField"
            propertySource: root
            propertyName: "hslSaturation"
            maximumLength: 6
            Layout.maximumWidth: valueMetrics.width + leftPadding + rightPadding
            onValueModified: root.modify()
            onAccepted: root.accept()
        }
        HslSlider {
            objectName: root.objectName + "SaturationSlider"
            value: root.hslSaturation
            toolTipText: qsTr("Changes the saturation of the image")
            onMoved: {
                root.hslSaturation = value
                root.modify()
            }
            Keys.onReturnPressed: root.accept()
        }

        Label {
            text: qsTr("Lightness")
        }
        DoubleTextField {
            objectName: root.objectName + "LightnessTextField"
            propertySource: root
            propertyName: "hslLightness"
            maximumLength: 6
            Layout.maximumWidth: valueMetrics.width + leftPadding + rightPadding
            onValueModified: root.modify()
            onAccepted: root.accept()
        }
        HslSlider {
            objectName: root.objectName + "LightnessSlider"
            value: root.hslLightness
            toolTipText: qsTr("Changes the lightness of the image")
            onMoved: {
                root.hslLightness = value
                root.modify()
            }
            Keys.onReturnPressed: root.accept()
        }

        TextMetrics {
            id: valueMetrics
            text: "-0.0001"
        }
    }
}
