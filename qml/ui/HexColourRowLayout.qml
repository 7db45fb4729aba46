import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Vexlo

import "."

// The colour selector beside the current colour as hexadecimal text, which the user can edit.
RowLayout {
    id: root
    objectName: "HexColourRowLayout"

    property ImageCanvas canvas
    property alias colourSelector: colourSelector
    // The text follows the current colour except while the user edits it.
    readonly property string colourText: canvas ? colourSelector.penColour.toString().substr(1) : ""

    onColourTextChanged: {
        if (!hexTextField.activeFocus)
            hexTextField.text = colourText
    }
    Component.onCompleted: hexTextField.text = colourText

    // Only six (RGB) or eight (alpha first) digits make a colour; anything shorter would be read
    // as a colour of another form, or none.
    function colourFromHexText(text) {
        return /^([0-9a-fA-F]{6}|[0-9a-fA-F]{8})$/.test(text) ? Qt.color("#" + text) : null
    }

    ColourSelector {
        id: colourSelector
        canvas: root.canvas
        Layout.preferredWidth: 32
        Layout.preferredHeight: 32
    }

    Label {
        text: "#"
    }

    TextField {
        id: hexTextField
        objectName: "hexTextField"
        inputMask: "hhhhhhhh"
        selectByMouse: true
        Layout.fillWidth: true

        property string textBeforeEditing

        onActiveFocusChanged: {
            if (activeFocus)
                textBeforeEditing = text
            else
                text = root.colourText
        }
        Keys.onEscapePressed: {
            text = textBeforeEditing
            if (root.canvas)
                root.canvas.forceActiveFocus()
        }
        onAccepted: {
            const colour = root.colourFromHexText(text)
            if (!root.canvas)
                return
            if (colour)
                root.colourSelector.setPenColour(colour)
            root.canvas.forceActiveFocus()
        }
        // Return finishes the edit before it accepts it: the focus moves on only once the colour
        // is taken (above), or when it has already left the field.
        onEditingFinished: {
            if (root.canvas && !activeFocus)
                root.canvas.forceActiveFocus()
        }
    }
}
