import QtQuick
import QtQuick.Controls

// A spin box that shows its whole number without group separators ("2561", not "2,561"): a
// separator in a size or a count reads like a second number.
SpinBox {
    textFromValue: (value, locale) => value.toString()
}
