import QtQuick
import QtQuick.Controls

import Vexlo

// Chooses which fill the fill tool button selects: the plain fill or the textured one.
Menu {
    objectName: "fillToolMenu"
    width: 260

    property ImageCanvas canvas

    ButtonGroup {
        id: fillToolGroup
    }

    MenuItem {
        objectName: "fillToolMenuItem"
        text: qsTr("Fill Tool")
        icon.source: "qrc:/images/fill.png"
        checkable: true
        checked: canvas !== null && canvas.lastFillToolUsed === ImageCanvas.FillTool
        ButtonGroup.group: fillToolGroup
        onTriggered: canvas.tool = ImageCanvas.FillTool
    }

    MenuItem {
        objectName: "texturedFillToolMenuItem"
        text: qsTr("Textured Fill Tool")
        icon.source: "qrc:/images/textured-fill.png"
        checkable: true
        checked: canvas !== null && canvas.lastFillToolUsed === ImageCanvas.TexturedFillTool
        ButtonGroup.group: fillToolGroup
        onTriggered: canvas.tool = ImageCanvas.TexturedFillTool
    }
}
