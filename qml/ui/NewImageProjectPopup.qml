import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Vexlo

import "."

// The size and background of a new image. It proposes the size of an image on the system
// clipboard, which is then easy to paste in whole, and 256 by 256 otherwise.
Dialog {
    id: root
    objectName: "newImageProjectPopup"
    title: qsTr("New Image Project")
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 20
    contentWidth: 400

    readonly property int imageWidth: widthSpinBox.value
    readonly property int imageHeight: heightSpinBox.value
    readonly property bool transparentBackground: transparentBackgroundCheckBox.checked

    onAboutToShow: {
        const clipboardImage = Clipboard.image()
        const useClipboard = clipboardImage !== null && clipboardImage.width > 0 && clipboardImage.height > 0
        widthSpinBox.value = useClipboard ? clipboardImage.width : 256
        heightSpinBox.value = useClipboard ? clipboardImage.height : 256
        transparentBackgroundCheckBox.checked = false
        // Typing replaces the proposed width at once.
        widthSpinBox.contentItem.forceActiveFocus()
        const widthText = widthSpinBox.contentItem as TextInput
        if (widthText)
            widthText.selectAll()
    }

    GridLayout {
        anchors.fill: parent
        columns: 2
        columnSpacing: 10

        Label {
            text: qsTr("Image Width")
        }

        DialogSpinBox {
            id: widthSpinBox
            objectName: "imageWidthSpinBox"
            dialog: root
            from: 1
            to: 10000
            value: 256
            Layout.fillWidth: true
        }

        Label {
            text: qsTr("Image Height")
        }

        DialogSpinBox {
            id: heightSpinBox
            objectName: "imageHeightSpinBox"
            dialog: root
            from: 1
            to: 10000
            value: 256
            toolTipText: qsTr("The height of the image")
            Layout.fillWidth: true
        }

        CheckBox {
            id: transparentBackgroundCheckBox
            objectName: "transparentImageBackgroundCheckBox"
            text: qsTr("Transparent Background")
            Layout.columnSpan: 2
        }
    }

    footer: DialogButtonBox {
        DialogButton {
            objectName: root.objectName + "OkButton"
            text: qsTr("OK")
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        DialogButton {
            objectName: root.objectName + "CancelButton"
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}
