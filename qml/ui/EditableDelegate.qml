import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import "."

// A checkable list row with a name that can be edited in place: a single click on the name
// chooses the row like a click elsewhere on it, and a double click starts editing the name. The
// row's user decides what an edit does (see the text field's signals).
ItemDelegate {
    id: root
    checkable: true
    focusPolicy: Qt.NoFocus
    leftPadding: 0
    rightPadding: 4

    property alias textField: textField
    property alias leftSectionLayout: leftSectionLayout
    property alias rightSectionLayout: rightSectionLayout

    // Escape while editing: the user of the row puts the name back.
    signal editingCancelled()

    // The whole name is selected, so that typing replaces it.
    onDoubleClicked: {
        textField.forceActiveFocus()
        textField.selectAll()
    }

    contentItem: RowLayout {
        spacing: 0

        // Marks the chosen row; it keeps its width either way, so that the names stay in line.
        Rectangle {
            color: Theme.focusColour
            opacity: root.checked ? 1 : 0
            Layout.preferredWidth: 2
            Layout.fillHeight: true
        }

        RowLayout {
            id: leftSectionLayout
            spacing: 0
            Layout.fillHeight: true
        }

        TextField {
            id: textField
            font.family: "FontAwesome"
            font.pixelSize: 12
            activeFocusOnPress: false
            // No outline until editing starts.
            background.visible: activeFocus
            Layout.fillWidth: true
            Keys.onEscapePressed: root.editingCancelled()

            // Until editing starts, clicks on the name belong to the row.
            MouseArea {
                anchors.fill: parent
                visible: !textField.activeFocus
                onClicked: root.click()
                onDoubleClicked: root.doubleClicked()
            }
        }

        RowLayout {
            id: rightSectionLayout
            spacing: 0
            Layout.fillHeight: true
        }
    }
}
