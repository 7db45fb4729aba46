import QtQuick

import Vexlo

// The two rulers along one canvas pane's top and left edges. The canvas finds them by their names.
Item {
    id: root
    width: paneItem.width
    height: paneItem.height

    required property ImageCanvas canvas
    required property CanvasPaneItem paneItem

    readonly property string rulerPrefix: paneItem.paneIndex === 0 ? "first" : "second"
    // A closed project leaves the canvas empty.
    readonly property bool shown: canvas.rulersVisible && canvas.project !== null && canvas.project.loaded
        && (paneItem.paneIndex === 0 || canvas.splitScreen)

    Ruler {
        objectName: root.rulerPrefix + "HorizontalRuler"
        width: parent.width
        height: 20
        orientation: Qt.Horizontal
        from: root.paneItem.pane ? root.paneItem.pane.integerOffset.x : 0
        zoomLevel: root.paneItem.pane ? root.paneItem.pane.integerZoomLevel : 1
        foregroundColour: Theme.rulerForegroundColour
        backgroundColour: Theme.rulerBackgroundColour
        visible: root.shown
    }

    Ruler {
        objectName: root.rulerPrefix + "VerticalRuler"
        width: 20
        height: parent.height
        orientation: Qt.Vertical
        from: root.paneItem.pane ? root.paneItem.pane.integerOffset.y : 0
        zoomLevel: root.paneItem.pane ? root.paneItem.pane.integerZoomLevel : 1
        foregroundColour: Theme.rulerForegroundColour
        backgroundColour: Theme.rulerBackgroundColour
        drawCorner: true
        visible: root.shown
    }
}
