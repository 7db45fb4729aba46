import QtQuick
import QtQuick.Controls
import Qt.labs.platform as Platform

import Vexlo

// Imports a swatch into the project's or exports it, through the swatch panel's file dialogs.
Menu {
    id: root
    objectName: "swatchSettingsContextMenu"

    // The format of the file that the import dialog asks for.
    property int importFormat: Project.VexloSwatch
    property Platform.FileDialog importDialog
    property Platform.FileDialog exportDialog

    MenuItem {
        objectName: "importVexloSwatchMenuItem"
        text: qsTr("Import Vexlo Swatch...")
        onTriggered: {
            root.importFormat = Project.VexloSwatch
            root.importDialog.nameFilters = [qsTr("JSON files (*.json)")]
            root.importDialog.open()
        }
    }

    MenuItem {
        objectName: "importPaintNetSwatchMenuItem"
        text: qsTr("Import Paint.NET Swatch...")
        onTriggered: {
            root.importFormat = Project.PaintNetSwatch
            root.importDialog.nameFilters = [qsTr("Text files (*.txt)")]
            root.importDialog.open()
        }
    }

    MenuItem {
        objectName: "exportSwatchMenuItem"
        text: qsTr("Export Swatch...")
        onTriggered: root.exportDialog.open()
    }
}
