import QtQuick
import QtQuick.Controls.Material

Rectangle {
    readonly property color focusColour: Material.accent

    color: focusColour
}
