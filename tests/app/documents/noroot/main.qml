import QtQuick

// Nobody sets this property, so the engine creates no root object.
Item {
    required property int neverSet
}
