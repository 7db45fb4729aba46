import QtQuick

// Nobody sets this property, so the engine creates no root object.
Item {
    required property var projectManager
    required property int neverSet
}
