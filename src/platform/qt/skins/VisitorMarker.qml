import QtQuick
import "kit"

// Bobs over a visitor that can be tapped.
Group {
    id: root

    property alias icon: button.icon
    property alias color: button.color
    property real lift: 0

    SequentialAnimation on lift {
        loops: Animation.Infinite
        running: button.visible

        NumberAnimation { to: 6; duration: 500; easing.type: Easing.OutQuad }
        NumberAnimation { to: 0; duration: 500; easing.type: Easing.InQuad }
    }

    SideButton { id: button; x: -width / 2; y: -root.lift - faceY - size - 4; control: "marker"; size: 46 }
}
