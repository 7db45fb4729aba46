import QtQuick

import Vexlo

// One frame of a playback's animation, drawn at the playback's scale without smoothing, centred
// in the container.
Item {
    id: root
    implicitWidth: spriteImage.implicitWidth * spriteImage.scale
    implicitHeight: spriteImage.implicitHeight * spriteImage.scale

    property Project project
    property AnimationPlayback animationPlayback

    SpriteImage {
        id: spriteImage
        objectName: root.objectName + "SpriteImage"
        anchors.centerIn: parent
        project: root.project
        animationPlayback: root.animationPlayback
        scale: root.animationPlayback ? root.animationPlayback.scale : 1
        smooth: false
    }
}
