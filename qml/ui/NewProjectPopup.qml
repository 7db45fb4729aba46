import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Chooses the kind of a new project; the window then asks for the kind's settings.
Dialog {
    id: root
    objectName: "newProjectPopup"
    modal: true
    focus: true
    padding: 20
    contentWidth: 600
    contentHeight: 400

    signal choseTilesetProject
    signal choseImageProject
    signal choseLayeredImageProject

    readonly property color iconBackgroundColour: Qt.darker(palette.window, 1.15)

    onAboutToShow: {
        for (const button of buttonGroup.buttons)
            button.checked = false
        tilesetProjectButton.forceActiveFocus()
    }

    onAccepted: {
        if (layeredImageProjectButton.checked)
            choseLayeredImageProject()
        else if (imageProjectButton.checked)
            choseImageProject()
        else if (tilesetProjectButton.checked)
            choseTilesetProject()
    }

    ButtonGroup {
        id: buttonGroup
        exclusive: true
        buttons: [layeredImageProjectButton, imageProjectButton, tilesetProjectButton]
        onClicked: root.accept()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 14

        ProjectTemplateButton {
            id: layeredImageProjectButton
            objectName: "layeredImageProjectButton"
            icon.source: "qrc:/images/layered-image-project.png"
            titleText: qsTr("New Layered Image")
            descriptionText: qsTr("Creates a new layered image project. Several images are drawn on "
                + "top of each other, and can be exported as a single image.")
            iconBackgroundColour: root.iconBackgroundColour
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        ProjectTemplateButton {
            id: imageProjectButton
            objectName: "imageProjectButton"
            icon.source: "qrc:/images/image-project.png"
            titleText: qsTr("New Image")
            descriptionText: qsTr("Creates a new bitmap image for direct editing, with no layer support. "
                + "Rulers, guides, animations, etc. can be used, but they are not saved.")
            iconBackgroundColour: root.iconBackgroundColour
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        ProjectTemplateButton {
            id: tilesetProjectButton
            objectName: "tilesetProjectButton"
            icon.source: "qrc:/images/tileset-project.png"
            titleText: qsTr("New Tileset")
            descriptionText: qsTr("Creates a new tileset bitmap image for editing. "
                + "Paint tiles from an image onto a grid. "
                + "An accompanying project file is created to save the contents of the grid.")
            iconBackgroundColour: root.iconBackgroundColour
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
