import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

import Vexlo

// How the editor behaves: start-up, input, the automatic swatch, and the key sequence of every
// shortcut that has a row. The controls hold their values until the dialog applies them.
Item {
    id: root

    // The rows in their order, each with its setting's "key", its "name" and, for a shortcut of
    // one kind of project, "only" ("image" or "tileset").
    readonly property var shortcuts: settings.shortcutRows
    // The shortcuts without a row, whose stored sequences the rows must still avoid.
    readonly property var shortcutsWithoutRow: settings.shortcutsWithoutRow

    readonly property var penToolRightClickBehaviours: [
        { value: ImageCanvas.PenToolRightClickAppliesEraser, text: qsTr("Apply eraser") },
        { value: ImageCanvas.PenToolRightClickAppliesEyeDropper, text: qsTr("Apply colour picker") },
        { value: ImageCanvas.PenToolRightClickAppliesBackgroundColour, text: qsTr("Apply background colour") }
    ]

    function shortcutRows() {
        const rows = []
        for (let i = 0; i < shortcutRepeater.count; ++i)
            rows.push(shortcutRepeater.itemAt(i))
        return rows
    }

    // The edit actions, whose keys are the platform's standard ones rather than settings.
    readonly property var standardKeyShortcuts: [
        { key: StandardKey.Copy, name: qsTr("Copy") },
        { key: StandardKey.Paste, name: qsTr("Paste") },
        { key: StandardKey.Delete, name: qsTr("Delete") },
        { key: StandardKey.SelectAll, name: qsTr("Select All") }
    ]

    // The kind of project that alone enables the shortcut ("image" or "tileset"), or undefined
    // when it acts in every kind.
    function projectsOf(key) {
        const shortcut = root.shortcuts.find(candidate => candidate.key === key)
        return shortcut ? shortcut.only : undefined
    }

    // The sequences, as they would be after acceptance, of every shortcut but the named one that
    // could act together with it: the rows' pending or stored ones, the stored ones of the
    // shortcuts without a row, the standard edit keys with Backspace, and the fill tool's sequence
    // with Shift, which cycles the fills. Shortcuts of image projects and those of tileset
    // projects are never enabled together, so they may share a sequence.
    function sequencesInUseExcept(key) {
        const projects = root.projectsOf(key)
        const used = {}
        function use(sequence, name, only) {
            if (projects === undefined || only === undefined || only === projects)
                used[sequence] = name
        }
        for (const shortcut of root.shortcutsWithoutRow)
            use(settings[shortcut.key], shortcut.name, shortcut.only)
        for (const edit of root.standardKeyShortcuts) {
            for (const sequence of settings.standardKeySequences(edit.key))
                use(sequence, edit.name, "image")
        }
        use("Backspace", qsTr("Delete"), "image")
        for (const row of shortcutRows()) {
            if (row.shortcutName === "fillToolShortcut")
                use("Shift+" + row.effectiveSequence, qsTr("Cycle Fill Tools"))
            if (row.shortcutName !== key)
                use(row.effectiveSequence, row.shortcutDisplayName, root.projectsOf(row.shortcutName))
        }
        delete used[""]
        return used
    }

    function revert() {
        loadLastCheckBox.checked = settings.loadLastOnStartup
        gesturesCheckBox.checked = settings.gesturesEnabled
        scrollZoomCheckBox.checked = settings.scrollZoom
        autoSwatchCheckBox.checked = settings.autoSwatchEnabled
        penToolRightClickBehaviourComboBox.currentIndex
            = penToolRightClickBehaviourComboBox.indexOfValue(settings.penToolRightClickBehaviour)
        for (const row of shortcutRows())
            row.reset()
    }

    function apply() {
        settings.loadLastOnStartup = loadLastCheckBox.checked
        settings.gesturesEnabled = gesturesCheckBox.checked
        settings.scrollZoom = scrollZoomCheckBox.checked
        settings.penToolRightClickBehaviour = penToolRightClickBehaviourComboBox.currentValue
        settings.autoSwatchEnabled = autoSwatchCheckBox.checked
        for (const row of shortcutRows()) {
            if (row.hasChanged)
                settings[row.shortcutName] = row.newSequence
        }
    }

    Component.onCompleted: revert()

    ScrollView {
        id: scrollView
        objectName: "behaviourScrollView"
        anchors.fill: parent
        anchors.topMargin: 10
        clip: true
        ScrollBar.horizontal.policy: ScrollBar.AsNeeded
        // The vertical scroll bar lies beside the controls rather than over them.
        rightPadding: ScrollBar.vertical.visible ? ScrollBar.vertical.width : 0

        GridLayout {
            width: Math.max(implicitWidth, scrollView.availableWidth)
            columns: 2
            columnSpacing: 12

            Label {
                text: qsTr("General")
                font.bold: true
                Layout.columnSpan: 2
            }
            MenuSeparator {
                Layout.columnSpan: 2
                Layout.fillWidth: true
            }

            Label {
                text: qsTr("Load last project on startup")
            }
            CheckBox {
                id: loadLastCheckBox
                objectName: "loadLastOnStartupCheckBox"
            }

            Label {
                text: qsTr("Enable gestures (macOS only)")
            }
            CheckBox {
                id: gesturesCheckBox
                objectName: "gesturesEnabledCheckBox"
                ToolTip.text: qsTr("Enables the use of two-finger panning and pinch-to-zoom on macOS")
                ToolTip.visible: hovered
                ToolTip.delay: UiConstants.toolTipDelay
                ToolTip.timeout: UiConstants.toolTipTimeout
            }

            Label {
                text: qsTr("Zoom with the scroll wheel")
            }
            CheckBox {
                id: scrollZoomCheckBox
                objectName: "scrollZoomCheckBox"
            }

            Label {
                text: qsTr("Pen tool right click behaviour")
            }
            ComboBox {
                id: penToolRightClickBehaviourComboBox
                objectName: "penToolRightClickBehaviourComboBox"
                model: root.penToolRightClickBehaviours
                textRole: "text"
                valueRole: "value"
                Layout.fillWidth: true
            }

            Label {
                text: qsTr("Enable auto swatch (experimental)")
            }
            CheckBox {
                id: autoSwatchCheckBox
                objectName: "autoSwatchEnabledCheckBox"
                ToolTip.text: qsTr("Enables the use of a read-only swatch whose colours come from the image")
                ToolTip.visible: hovered
                ToolTip.delay: UiConstants.toolTipDelay
                ToolTip.timeout: UiConstants.toolTipTimeout
            }

            Label {
                text: qsTr("Shortcuts")
                font.bold: true
                Layout.topMargin: 12
                Layout.columnSpan: 2
            }
            MenuSeparator {
                Layout.columnSpan: 2
                Layout.fillWidth: true
            }

            Repeater {
                id: shortcutRepeater
                model: root.shortcuts

                ShortcutRow {
                    required property var modelData
                    shortcutName: modelData.key
                    shortcutDisplayName: modelData.name
                    onRecordingStarted: sequencesInUse = root.sequencesInUseExcept(shortcutName)
                    Layout.columnSpan: 2
                    Layout.fillWidth: true
                }
            }
        }
    }
}
