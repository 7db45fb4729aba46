import QtQuick.Controls as Controls

Controls.ToolBar {}
