import QtQuick
import QtQuick.Controls

import Vexlo

Row {
    id: root

    property CanvasPane pane

    Label {
        text: "\uf002"
        font.family: "FontAwesome"
        anchors.verticalCenter: parent.verticalCenter
    }
    Label {
        text: "x"
        anchors.verticalCenter: parent.verticalCenter
    }
    Label {
        objectName: root.objectName + "Label"
        text: root.pane ? root.pane.integerZoomLevel : ""
        // As wide as the largest zoom, so that the indicator never changes width.
        width: zoomMetrics.width
        anchors.verticalCenter: parent.verticalCenter

        TextMetrics {
            id: zoomMetrics
            text: root.pane ? root.pane.maxZoomLevel.toString() : "999"
        }
    }
}
