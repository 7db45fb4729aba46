import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import "."

// One colour of the textured fill's swatch with its probability.
Item {
    id: root
    implicitWidth: rowLayout.implicitWidth
    implicitHeight: rowLayout.implicitHeight

    required property int index
    required property color colour
    required property string colourHexName
    required property real probability

    property alias probabilitySlider: probabilitySlider

    signal deleted()

    // Draws the eye to the row, for a colour clicked in the preview.
    function highlight() {
        highlightAnimation.restart()
    }

    RowLayout {
        id: rowLayout
        anchors.fill: parent

        Rectangle {
            implicitWidth: 16
            implicitHeight: 16
            color: root.colour

            HoverHandler {
                id: colourHover
            }

            ToolTip.text: root.colourHexName
            ToolTip.visible: colourHover.hovered
            ToolTip.delay: UiConstants.toolTipDelay
            ToolTip.timeout: UiConstants.toolTipTimeout
        }

        Label {
            text: qsTr("Probability")
            Layout.leftMargin: 4
        }

        Slider {
            id: probabilitySlider
            objectName: "texturedFillSwatchColourProbabilitySlider"
            from: 0
            to: 1
            value: root.probability
            live: false
            focusPolicy: Qt.NoFocus
            Layout.fillWidth: true

            ToolTip.text: qsTr("Adjust the probability of this colour appearing in the fill")
            ToolTip.visible: hovered
            ToolTip.delay: UiConstants.toolTipDelay
            ToolTip.timeout: UiConstants.toolTipTimeout
        }

        Button {
            objectName: "deleteTexturedFillSwatchColourButton"
            text: "\uf1f8"
            font.family: "FontAwesome"
            flat: true
            focusPolicy: Qt.NoFocus
            implicitWidth: implicitHeight
            onClicked: root.deleted()

            ToolTip.text: qsTr("Remove this colour from the swatch")
            ToolTip.visible: hovered
            ToolTip.delay: UiConstants.toolTipDelay
            ToolTip.timeout: UiConstants.toolTipTimeout
        }
    }

    Rectangle {
        id: highlightRectangle
        objectName: "texturedFillSwatchHighlight"
        anchors.fill: parent
        color: Theme.focusColour
        opacity: 0

        NumberAnimation {
            id: highlightAnimation
            objectName: "texturedFillSwatchHighlightAnimation"
            target: highlightRectangle
            property: "opacity"
            from: 0.4
            to: 0
            duration: 1400
            easing.type: Easing.InOutQuad
        }
    }
}
