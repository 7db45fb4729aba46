import QtQuick.Controls as Controls
import QtQuick.Controls.Material

// The elevation casts a shadow over the rulers below the tool bar.
Controls.ToolBar {
    Material.elevation: 4
}
