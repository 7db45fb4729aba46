import QtQuick
import QtQuick.Controls

import Vexlo

Row {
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
        objectName: parent.objectName + "Label"
        text: pane ? pane.integerZoomLevel : ""
        // As wide as the largest zoom, so that the indicator never changes width.
        width: zoomMetrics.width
        anchors.verticalCenter: parent.verticalCenter

        TextMetrics {
            id: zoomMetrics
            text: pane ? pane.maxZoomLevel.toString() : "999"
        }
    }
}
