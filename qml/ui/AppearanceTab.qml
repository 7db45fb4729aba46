import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The look of the editor: language, window opacity, the transparency grid and what the status bar
// and the cursor show. The controls hold their values until the dialog applies them.
Item {
    id: root

    // The window whose opacity the slider previews while it is held.
    property var window

    readonly property var languages: [
        { value: "en_GB", text: "English" },
        { value: "nb_NO", text: "Norsk" },
        { value: "ar_EG", text: "العربيه" },
        { value: "zh_CN", text: "简体中文" }
    ]

    function revert() {
        languageComboBox.currentIndex = languageComboBox.indexOfValue(settings.language)
        checkerColour1TextField.text = settings.checkerColour1.toString().substr(1)
        checkerColour2TextField.text = settings.checkerColour2.toString().substr(1)
        fpsCheckBox.checked = settings.fpsVisible
        currentLayerCheckBox.checked = settings.showCurrentLayerInStatusBar
        crosshairCheckBox.checked = settings.alwaysShowCrosshair
        windowOpacitySlider.value = settings.windowOpacity
    }

    function apply() {
        settings.language = languageComboBox.currentValue
        settings.checkerColour1 = "#" + checkerColour1TextField.text
        settings.checkerColour2 = "#" + checkerColour2TextField.text
        settings.alwaysShowCrosshair = crosshairCheckBox.checked
        settings.fpsVisible = fpsCheckBox.checked
        settings.showCurrentLayerInStatusBar = currentLayerCheckBox.checked
        settings.windowOpacity = windowOpacitySlider.value
    }

    Component.onCompleted: revert()

    ScrollView {
        anchors.fill: parent
        anchors.topMargin: 10
        clip: true
        ScrollBar.horizontal.policy: ScrollBar.AsNeeded
        // The vertical scroll bar lies beside the controls rather than over them.
        rightPadding: ScrollBar.vertical.visible ? ScrollBar.vertical.width : 0

        GridLayout {
            columns: 2
            columnSpacing: 12

            Label {
                text: qsTr("Language")
            }
            ComboBox {
                id: languageComboBox
                objectName: "languageComboBox"
                model: root.languages
                textRole: "text"
                valueRole: "value"
                Layout.fillWidth: true
            }

            Label {
                text: qsTr("Window opacity")
            }
            Slider {
                id: windowOpacitySlider
                objectName: "windowOpacitySlider"
                from: 0.5
                to: 1
                stepSize: 0.05
                ToolTip.text: qsTr("Changes the opacity of the window. Useful for tracing over an image in another window.")
                ToolTip.visible: hovered && !pressed
                ToolTip.delay: UiConstants.toolTipDelay
                ToolTip.timeout: UiConstants.toolTipTimeout

                // While held, the window shows the value; releasing it gives the window back its
                // stored opacity until the dialog is accepted.
                onPressedChanged: {
                    if (!root.window)
                        return
                    if (pressed)
                        root.window.opacity = Qt.binding(() => windowOpacitySlider.value)
                    else
                        root.window.opacity = Qt.binding(() => settings.windowOpacity)
                }

                ToolTip {
                    parent: windowOpacitySlider.handle
                    y: -height - 12
                    visible: windowOpacitySlider.pressed
                    text: windowOpacitySlider.value.toFixed(1)
                }
            }

            Label {
                text: qsTr("Transparency grid colours")
            }
            RowLayout {
                Grid {
                    objectName: "checkerSample"
                    columns: 4

                    Repeater {
                        model: 16

                        Rectangle {
                            required property int index
                            readonly property int row: Math.floor(index / 4)
                            // Even squares of rows 0 and 2 take the second colour, rows 1 and 3
                            // the reverse.
                            readonly property bool secondColour: (index % 2 === 0) === (row % 2 === 0)
                            width: 8
                            height: 8
                            color: "#" + (secondColour ? checkerColour2TextField.text : checkerColour1TextField.text)
                        }
                    }
                }
                CheckerColourField {
                    id: checkerColour1TextField
                    objectName: "checkerColour1TextField"
                }
                CheckerColourField {
                    id: checkerColour2TextField
                    objectName: "checkerColour2TextField"
                }
            }

            Label {
                text: qsTr("Show FPS")
            }
            CheckBox {
                id: fpsCheckBox
                objectName: "fpsVisibleCheckBox"
            }

            Label {
                text: qsTr("Show current layer in status bar")
            }
            CheckBox {
                id: currentLayerCheckBox
                objectName: "showCurrentLayerInStatusBarCheckBox"
            }

            Label {
                text: qsTr("Always show crosshair cursor")
            }
            CheckBox {
                id: crosshairCheckBox
                objectName: "alwaysShowCrosshairCheckBox"
                ToolTip.text: qsTr("Don't hide crosshair cursor when rectangle cursor is visible")
                ToolTip.visible: hovered
                ToolTip.delay: UiConstants.toolTipDelay
                ToolTip.timeout: UiConstants.toolTipTimeout
            }
        }
    }
}
