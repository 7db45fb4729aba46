import QtQuick

import Vexlo

// The look of the square in which the user picks saturation and lightness for the hue. Hardware
// renderers draw the square with its fragment shader; the software scene graph, which the editor
// renders with, runs no shaders and gets the same colours drawn on the CPU.
SaturationLightnessPickerTemplate {
    id: control
    implicitWidth: Math.max(background ? background.implicitWidth : 0, contentItem ? contentItem.implicitWidth : 0)
    implicitHeight: Math.max(background ? background.implicitHeight : 0, contentItem ? contentItem.implicitHeight : 0)

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 200
        border.color: "#353637"
        color: control.activeFocus ? (control.pressed ? "#cce0ff" : "#f0f6ff") : (control.pressed ? "#d6d6d6" : "#f6f6f6")
    }

    // Chosen once the item's window tells the renderer.
    contentItem: Loader {
        objectName: "saturationLightnessContentLoader"
        sourceComponent: GraphicsInfo.api === GraphicsInfo.Unknown ? null
            : GraphicsInfo.api === GraphicsInfo.Software ? cpuSquare : shaderSquare
    }

    Component {
        id: cpuSquare

        SaturationLightnessSquare {
            hue: control.hue
        }
    }

    Component {
        id: shaderSquare

        Item {
            ShaderEffect {
                objectName: "saturationLightnessShaderEffect"
                width: 64
                height: 64
                anchors.centerIn: parent
                scale: parent.width / width
                layer.enabled: true
                layer.smooth: true

                property real hue: control.hue

                fragmentShader: "qrc:/qml/ui/shaders/SaturationLightness.frag.qsb"
            }
        }
    }

    handle: Rectangle {
        width: 20
        height: 20
        radius: 10
        color: "transparent"
        border.color: control.activeFocus ? "#0066ff" : (control.pressed ? "#36383a" : "#454647")

        Rectangle {
            x: 1
            y: 1
            width: 18
            height: 18
            radius: 9
            color: "transparent"
            border.width: 2
            border.color: control.activeFocus ? "#0066ff" : (control.pressed ? "#86888a" : "#959697")
        }
    }
}
