import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Stays in the layout while hidden, so that the row keeps the height of its tallest item.
ToolSeparator {
    topPadding: 0
    bottomPadding: 0
    opacity: shown ? 1 : 0

    Layout.fillHeight: true
    Layout.maximumHeight: 24
    Layout.maximumWidth: shown ? implicitWidth : 0

    property bool shown
}
