import QtQuick

// The hues from red at the top round to red at the bottom.
Gradient {
    GradientStop { position: 0; color: "#ff0000" }
    GradientStop { position: 0.166666; color: "#ffff00" }
    GradientStop { position: 0.333333; color: "#00ff00" }
    GradientStop { position: 0.5; color: "#00ffff" }
    GradientStop { position: 0.666666; color: "#0000ff" }
    GradientStop { position: 0.833333; color: "#ff00ff" }
    GradientStop { position: 1; color: "#ff0000" }
}
