import QtQuick

// Turning sunbeams and sparkles, to put a prize on.
Item {
    id: root

    property real size: 240
    property alias effect: sparkles.control

    implicitWidth: size
    implicitHeight: size

    Icon {
        anchors.centerIn: parent
        icon: "effects/rays"
        size: root.size

        NumberAnimation on turn { from: 0; to: 360; duration: 24000; loops: Animation.Infinite; running: root.visible }
    }

    Sparkles { id: sparkles; anchors.fill: parent; z: 1 }
}
