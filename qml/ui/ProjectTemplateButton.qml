import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// One project kind in the new-project chooser: an icon tile beside a title and a description.
AbstractButton {
    id: root
    implicitWidth: 300
    implicitHeight: 160
    spacing: 20
    checkable: true
    focusPolicy: Qt.TabFocus

    property string titleText
    property string descriptionText
    property real radius: 4
    property color iconBackgroundColour

    contentItem: RowLayout {
        spacing: root.spacing

        Rectangle {
            radius: root.radius
            color: root.down || root.checked || root.visualFocus
                ? Qt.darker(root.iconBackgroundColour, 1.3) : root.iconBackgroundColour

            Layout.preferredWidth: root.implicitHeight
            Layout.fillHeight: true

            Image {
                source: root.icon.source
                anchors.centerIn: parent
            }
        }

        ColumnLayout {
            Label {
                text: root.titleText
                font.pixelSize: Qt.application.font.pixelSize * 1.5
                Layout.topMargin: 20
                Layout.fillWidth: true
            }

            Label {
                text: root.descriptionText
                wrapMode: Label.Wrap
                opacity: 0.65
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }
}
