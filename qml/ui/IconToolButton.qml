import QtQuick
import QtQuick.Controls as Controls

import "."

// A tool bar button showing one glyph of the icon font.
ToolButton {
    font.family: "FontAwesome"
    display: Controls.AbstractButton.TextOnly
}
