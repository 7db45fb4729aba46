pragma Singleton
import QtQml

// Timing shared by every tool tip, in milliseconds.
QtObject {
    readonly property int toolTipDelay: 800
    readonly property int toolTipTimeout: 5000
}
