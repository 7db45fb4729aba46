import QtQuick
import QtQuick.Controls as Controls

Controls.MenuSeparator {
    contentItem: Rectangle {
        implicitWidth: 188
        implicitHeight: 1
        color: "#4a4a4a"
    }
    background: null
}
