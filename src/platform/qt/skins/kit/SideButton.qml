import QtQuick

// A round picture that floats over the map. Its children, such as a Badge or a Pill, lie on top of it.
Pressable {
    id: root

    property alias icon: picture.icon
    property color color: Theme.panel
    property real size: 58

    implicitWidth: size
    implicitHeight: size + 4

    Rectangle { y: 4; width: root.size; height: width; radius: width / 2; color: Qt.darker(root.color, 1.3) }

    Rectangle {
        y: root.down ? 3 : 0
        width: root.size
        height: width
        radius: width / 2
        color: root.color
        border { width: 3; color: Theme.light }

        Icon { id: picture; anchors.centerIn: parent; size: root.size * 0.76 }
    }
}
