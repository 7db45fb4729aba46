import QtQuick
import QtQuick.Controls

// A spin box that shows its whole number without group separators ("2561", not "2,561"): a
// separator in a size or a count reads like a second number.
SpinBox {
    id: root
    textFromValue: (value, locale) => value.toString()

    // Tabbing into the field selects its number, so that typing replaces it instead of appending
    // to it ("256" and "32" would make 25632).
    onActiveFocusChanged: {
        if (activeFocus && editable
                && (focusReason === Qt.TabFocusReason || focusReason === Qt.BacktabFocusReason))
            contentItem.selectAll()
    }
}
