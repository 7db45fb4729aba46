import QtQuick

// A faint line along an edge of a list view.
Rectangle {
    height: 1
    color: "#1a000000"
}
