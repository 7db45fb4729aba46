import QtQuick
import QtQuick.Controls

ApplicationWindow {
    required property var projectManager

    width: 1024
    height: 768
    visible: true
    title: qsTr("Vexlo")
}
