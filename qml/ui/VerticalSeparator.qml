import QtQuick.Controls as Controls

// A rule across a column of items.
Controls.MenuSeparator {}
