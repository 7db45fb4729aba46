import QtQuick
import QtQuick.Controls.Universal

Rectangle {
    readonly property color focusColour: Universal.accent

    color: focusColour
}
