import QtQuick

// Marks the focused or chosen swatch entry in the style's focus colour.
Rectangle {
    readonly property color focusColour: "yellow"

    color: focusColour
}
