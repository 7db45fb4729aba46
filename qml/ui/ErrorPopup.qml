import QtQuick
import QtQuick.Controls

Dialog {
    id: root
    objectName: "errorPopup"
    title: "Error"
    modal: true
    width: 500
    standardButtons: Dialog.Ok

    property alias text: errorLabel.text

    function showError(errorMessage) {
        title = "Error"
        text = errorMessage
        open()
    }

    // Something the user should know that is no failure.
    function showNote(message) {
        title = qsTr("Note")
        text = message
        open()
    }

    onClosed: text = ""

    Label {
        id: errorLabel
        objectName: "errorLabel"
        width: parent.width
        wrapMode: Label.WrapAtWordBoundaryOrAnywhere
    }
}
