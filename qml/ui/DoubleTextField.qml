import QtQuick

import "."

// A value field bound to one real property of another object, between -1 and 1. Up and Down step
// the value by 0.01; every edit stores the typed value at once ("-" and an empty text count as 0).
TextField {
    id: root

    property QtObject propertySource
    property string propertyName

    signal valueModified()

    readonly property real propertyValue: propertySource ? propertySource[propertyName] : 0

    text: propertyValue
    validator: DoubleValidator {
        bottom: -1.0
        top: 1.0
    }

    function clamped(value) {
        return Math.max(-1.0, Math.min(1.0, value))
    }

    function store(value) {
        if (value === propertyValue)
            return
        propertySource[propertyName] = value
        valueModified()
    }

    Keys.onUpPressed: store(clamped(propertyValue + 0.01))
    Keys.onDownPressed: store(clamped(propertyValue - 0.01))

    onTextEdited: {
        const value = text === "-" || text.length === 0 ? 0 : clamped(Number.fromLocaleString(Qt.locale("C"), text))
        if (!isNaN(value))
            store(value)
    }
}
