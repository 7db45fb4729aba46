import QtQuick
import QtQuick.Controls

// A menu item of the window's menu bar: it shows its action and, at its right-hand edge, the keys
// of the action's shortcut.
MenuItem {
    id: root

    property ActionShortcut actionShortcut
    readonly property string shortcutText: actionShortcut ? actionShortcut.keysText : ""
    readonly property int shortcutSpacing: 24

    rightPadding: horizontalPadding + (shortcutText.length > 0 ? shortcutLabel.implicitWidth + shortcutSpacing : 0)

    Label {
        id: shortcutLabel
        objectName: "shortcutLabel"
        x: root.width - root.horizontalPadding - width
        anchors.verticalCenter: parent.verticalCenter
        text: root.shortcutText
        font: root.font
        visible: text.length > 0
    }
}
