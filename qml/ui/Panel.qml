import QtQuick
import QtQuick.Controls
import QtQuick.Controls as Controls
import QtQuick.Layouts
import QtQuick.Templates as T

import "."

// The titled, collapsible frame of every side panel. A panel hides its content and footer while
// collapsed; the panel column then limits its height to the header.
Page {
    id: root
    objectName: "panel"
    topPadding: 0
    bottomPadding: 0

    property bool expanded: true
    property T.Popup settingsPopup: null
    property alias settingsPopupToolButton: settingsPopupToolButton
    // The least height at which the panel is of use, and the most it takes, while expanded.
    property real minimumUsefulHeight: header.implicitHeight
    property real maximumExpandedHeight: Infinity

    // The least and the most height the panel takes in the panel column (a vertical split view);
    // collapsed, a panel keeps only its header.
    readonly property real lowestHeight: expanded ? minimumUsefulHeight : header.implicitHeight
    readonly property real highestHeight: expanded ? maximumExpandedHeight : header.implicitHeight

    SplitView.minimumHeight: lowestHeight
    SplitView.maximumHeight: highestHeight

    background: Rectangle {
        color: Theme.panelColour
    }

    header: RowLayout {
        objectName: root.objectName + "Header"
        spacing: 0

        Label {
            text: root.title
            font.bold: true
            Layout.leftMargin: 16
        }

        Item {
            Layout.fillWidth: true
        }

        Controls.ToolButton {
            id: settingsPopupToolButton
            objectName: root.objectName + "SettingsToolButton"
            text: "\uf013"
            font.family: "FontAwesome"
            focusPolicy: Qt.NoFocus
            visible: root.settingsPopup !== null
            Layout.preferredWidth: implicitHeight
            onClicked: root.settingsPopup.open()
        }

        Controls.ToolButton {
            objectName: root.objectName + "HideShowToolButton"
            text: root.expanded ? "\uf146" : "\uf0fe"
            font.family: "FontAwesome"
            focusPolicy: Qt.NoFocus
            Layout.preferredWidth: implicitHeight
            Layout.leftMargin: Theme.styleName === "Material" ? -8 : 0
            onClicked: root.expanded = !root.expanded
        }
    }
}
