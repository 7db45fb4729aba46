import QtQuick
import QtQuick.Controls

import Vexlo

Dialog {
    objectName: "aboutDialog"
    title: qsTr("About Vexlo")
    modal: true
    dim: false
    focus: true
    width: Math.max(implicitWidth, 340)
    standardButtons: Dialog.Ok

    Column {
        spacing: 12

        Label {
            text: qsTr("Vexlo %1").arg(Qt.application.version)
            font.bold: true
            font.pixelSize: Qt.application.font.pixelSize * 1.1
        }

        Label {
            text: qsTr("Built from %1").arg(BuildInfo.version)
        }

        Label {
            text: qsTr("Built with Qt %1").arg(qtVersion)
        }
    }
}
