import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Vexlo

import "."

// The read-only grid of every colour in the image, with a busy indicator while they are searched
// and the reason when they cannot be.
RowLayout {
    id: root
    spacing: 0

    property ImageCanvas canvas
    property Project project

    SwatchGridView {
        id: autoSwatchGridView
        objectName: "autoSwatchGridView"
        project: root.project
        canvas: root.canvas
        readOnly: true
        Layout.fillWidth: true
        Layout.fillHeight: true
        ScrollBar.vertical: autoSwatchScrollBar

        property real savedContentY

        model: AutoSwatchModel {
            id: autoSwatchModel
            objectName: "autoSwatchModel"
            canvas: root.canvas

            // Recomputed colours would otherwise throw the grid back to the top each time.
            onModelAboutToBeReset: {
                autoSwatchGridView.savedContentY = autoSwatchGridView.contentY
                contentYBinding.when = true
            }
            onModelReset: Qt.callLater(autoSwatchGridView.restoreContentY)
        }

        function restoreContentY() {
            contentYBinding.when = false
            contentY = savedContentY
        }

        Binding {
            id: contentYBinding
            target: autoSwatchGridView
            property: "contentY"
            value: autoSwatchGridView.savedContentY
            when: false
        }

        BusyIndicator {
            anchors.centerIn: parent
            running: autoSwatchModel.findingUniqueColours
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 10
            visible: autoSwatchModel.failureMessage.length > 0

            Label {
                text: "\uf06a"
                font.family: "FontAwesome"
                font.pointSize: failureMessageLabel.font.pointSize * 2.5
                Layout.alignment: Qt.AlignHCenter
            }

            Label {
                id: failureMessageLabel
                objectName: "autoSwatchFailureMessageLabel"
                text: autoSwatchModel.failureMessage
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
        }
    }

    ScrollBar {
        id: autoSwatchScrollBar
        Layout.fillHeight: true
    }
}
