import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Vexlo

import "."

// Edits the current pen colour: as hexadecimal text, by hue strip and saturation-lightness
// square, by opacity, and in steps of lightness and saturation.
GridLayout {
    id: root
    objectName: "hslSimplePickerGridLayout"
    columns: 2
    rowSpacing: 0

    property ImageCanvas canvas
    property Project project

    readonly property real minimumUsefulHeight: hexColourRowLayout.implicitHeight
    readonly property ColourSelector colourSelector: hexColourRowLayout.colourSelector
    readonly property bool editsBackground: colourSelector.editsBackground
    readonly property string currentPenName: colourSelector.currentPenName
    readonly property color currentColour: colourSelector.penColour

    property bool changingAlpha: false

    // The pen takes colours at the image's precision, eight bits a channel, so that a colour
    // picked here compares equal to the same colour read back from the image.
    function setCurrentColour(colour) {
        if (canvas)
            colourSelector.setPenColour(Qt.rgba(Math.round(colour.r * 255) / 255, Math.round(colour.g * 255) / 255,
                Math.round(colour.b * 255) / 255, Math.round(colour.a * 255) / 255))
    }

    function followCurrentColour() {
        saturationLightnessPicker.color = currentColour
        if (!changingAlpha)
            opacitySlider.value = canvas ? currentColour.a : 1
    }

    function followHue() {
        hueSlider.hue = canvas && project ? Math.max(0, currentColour.hslHue) : 0
    }

    onCurrentColourChanged: {
        followHue()
        followCurrentColour()
    }
    onEditsBackgroundChanged: followCurrentColour()
    onProjectChanged: followHue()
    Component.onCompleted: {
        followHue()
        followCurrentColour()
    }

    HexColourRowLayout {
        id: hexColourRowLayout
        canvas: root.canvas
        Layout.columnSpan: 2
        Layout.fillWidth: true
    }

    RowLayout {
        Layout.columnSpan: 2
        Layout.alignment: Qt.AlignRight
        Layout.topMargin: 8
        Layout.bottomMargin: 8

        HueSlider {
            id: hueSlider
            Layout.preferredHeight: saturationLightnessPicker.height
            onHuePicked: root.setCurrentColour(saturationLightnessPicker.color)
        }

        SaturationLightnessPicker {
            id: saturationLightnessPicker
            objectName: "saturationLightnessPicker"
            hue: hueSlider.hue
            alpha: opacitySlider.value
            Layout.preferredWidth: 156
            Layout.preferredHeight: 156
            onColorPicked: root.setCurrentColour(color)
        }
    }

    Image {
        source: "qrc:/images/opacity.png"
        Layout.alignment: Qt.AlignHCenter

        HoverHandler {
            id: opacityIconHover
        }

        ToolTip.text: qsTr("Opacity")
        ToolTip.visible: opacityIconHover.hovered
        ToolTip.delay: UiConstants.toolTipDelay
        ToolTip.timeout: UiConstants.toolTipTimeout
    }

    Slider {
        id: opacitySlider
        objectName: "opacitySlider"
        from: 0
        to: 1
        value: 1
        focusPolicy: Qt.NoFocus
        Layout.fillWidth: true
        Layout.preferredWidth: lightnessButtonsRow.implicitWidth

        onMoved: {
            if (!root.canvas)
                return
            const colour = root.currentColour
            root.changingAlpha = true
            root.setCurrentColour(Qt.rgba(colour.r, colour.g, colour.b, value))
            root.changingAlpha = false
        }

        ToolTip {
            parent: opacitySlider.handle
            visible: opacitySlider.hovered || opacitySlider.pressed
            text: (opacitySlider.valueAt(opacitySlider.position) * 100).toFixed(1) + "%"
        }
    }

    VerticalSeparator {
        Layout.columnSpan: 2
        Layout.fillWidth: true
    }

    Label {
        id: lightnessIcon
        text: "\uf185"
        font.family: "FontAwesome"
        Layout.alignment: Qt.AlignHCenter

        HoverHandler {
            id: lightnessIconHover
        }

        ToolTip.text: qsTr("Lightness")
        ToolTip.visible: lightnessIconHover.hovered
        ToolTip.delay: UiConstants.toolTipDelay
        ToolTip.timeout: UiConstants.toolTipTimeout
    }

    RowLayout {
        id: lightnessButtonsRow

        ColourStepButton {
            objectName: "darkerButton"
            text: "-"
            toolTipText: qsTr("Darken the %1 colour").arg(root.currentPenName)
            onClicked: saturationLightnessPicker.decreaseLightness()
        }

        ColourStepButton {
            objectName: "lighterButton"
            text: "+"
            toolTipText: qsTr("Lighten the %1 colour").arg(root.currentPenName)
            onClicked: saturationLightnessPicker.increaseLightness()
        }
    }

    VerticalSeparator {
        Layout.columnSpan: 2
        Layout.fillWidth: true
    }

    Rectangle {
        implicitWidth: lightnessIcon.implicitWidth
        implicitHeight: lightnessIcon.implicitHeight
        Layout.alignment: Qt.AlignHCenter
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.focusColour }
            GradientStop { position: 1; color: "#ccc" }
        }

        HoverHandler {
            id: saturationIconHover
        }

        ToolTip.text: qsTr("Saturation")
        ToolTip.visible: saturationIconHover.hovered
        ToolTip.delay: UiConstants.toolTipDelay
        ToolTip.timeout: UiConstants.toolTipTimeout
    }

    RowLayout {
        ColourStepButton {
            objectName: "desaturateButton"
            text: "-"
            toolTipText: qsTr("Desaturate the %1 colour").arg(root.currentPenName)
            onClicked: saturationLightnessPicker.decreaseSaturation()
        }

        ColourStepButton {
            objectName: "saturateButton"
            text: "+"
            toolTipText: qsTr("Saturate the %1 colour").arg(root.currentPenName)
            onClicked: saturationLightnessPicker.increaseSaturation()
        }
    }

    Item {
        Layout.columnSpan: 2
        Layout.fillHeight: true
    }
}
