import QtQuick.Controls as Controls

Controls.Button {}
