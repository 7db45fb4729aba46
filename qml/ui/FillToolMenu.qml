import QtQuick
import QtQuick.Controls

// Chooses which fill the fill tool button selects: the plain fill or the textured one.
Menu {
    id: root
    objectName: "fillToolMenu"
    width: 260

    required property Actions actions

    MenuItem {
        objectName: "fillToolMenuItem"
        action: root.actions.plainFillTool
    }

    MenuItem {
        objectName: "texturedFillToolMenuItem"
        action: root.actions.texturedFillTool
    }
}
