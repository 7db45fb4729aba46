import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import "."

// A checkable list row whose name is edited in place: a double click gives the name field the
// focus; until then a click anywhere on the row, the field included, chooses the row.
AbstractButton {
    id: root
    checkable: true
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    leftPadding: 0
    rightPadding: 4

    property alias textField: textField
    property alias leftSectionLayout: leftSectionLayout
    property alias rightSectionLayout: rightSectionLayout

    onDoubleClicked: textField.forceActiveFocus()

    background: Rectangle {
        color: root.hovered ? Qt.rgba(1, 1, 1, 0.06) : "transparent"
    }

    contentItem: RowLayout {
        spacing: 0

        Rectangle {
            objectName: root.objectName + "CheckedBar"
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
            background.visible: activeFocus
            Layout.fillWidth: true

            MouseArea {
                anchors.fill: parent
                visible: !textField.activeFocus
                onClicked: root.clicked()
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
