import QtQuick.Controls as Controls
import QtQuick.Controls.Material

Controls.TextField {
    Material.containerStyle: Material.Outlined
}
