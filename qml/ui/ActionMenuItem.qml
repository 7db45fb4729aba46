import QtQuick
import QtQuick.Controls

// A menu item of the window's menu bar: it shows its action and, at its right-hand edge, the keys
// of the action's shortcut. Its text starts where the texts of the other items of its menu start,
// whether or not they have check boxes and icons.
MenuItem {
    id: root

    property ActionShortcut actionShortcut
    readonly property string shortcutText: actionShortcut ? actionShortcut.keysText : ""
    readonly property int shortcutSpacing: 24

    readonly property bool hasIcon: icon.name.length > 0 || icon.source.toString().length > 0
    // The columns of check boxes and icons that the item's menu shows.
    readonly property bool menuHasCheckBoxes: menuItems().some(item => item.checkable)
    readonly property real menuIconWidth: Math.max(0, ...menuItems().filter(item => item.hasIcon === true).map(item => item.icon.width))
    // Where the item's icon, or its text when it has none, starts within its content.
    readonly property real contentIndent: (menuHasCheckBoxes && indicator ? indicator.width + spacing : 0)
        + (menuIconWidth > 0 && !hasIcon ? menuIconWidth + spacing : 0)

    function menuItems() {
        const items = []
        for (let i = 0; menu && i < menu.count; ++i) {
            const item = menu.itemAt(i)
            if (item)
                items.push(item)
        }
        return items
    }

    rightPadding: horizontalPadding + (shortcutText.length > 0 ? shortcutLabel.implicitWidth + shortcutSpacing : 0)

    // The style leaves room for the check box of a checkable item only.
    Component.onCompleted: {
        if (contentItem.leftPadding !== undefined)
            contentItem[mirrored ? "rightPadding" : "leftPadding"] = Qt.binding(() => root.contentIndent)
    }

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
