import QtQuick

import Vexlo

// One guide across its pane: a line one screen pixel thick on the top or left edge of the image
// row or column it stands at.
Rectangle {
    required property CanvasPane pane
    required property int orientation
    required property int position

    readonly property bool horizontal: orientation === Qt.Horizontal

    x: horizontal || !pane ? 0 : pane.integerZoomLevel * position + pane.integerOffset.x
    y: !horizontal || !pane ? 0 : pane.integerZoomLevel * position + pane.integerOffset.y
    width: horizontal ? parent.width : 1
    height: horizontal ? 1 : parent.height
    color: "cyan"
}
