import QtQuick

// A round picture that floats over the map. Its children, such as a Badge or a Pill, lie on it. However small it is
// drawn, it takes the room of a finger in a layout, the picture in the middle.
Pressable {
    id: root

    default property alias content: face.data
    property alias icon: picture.icon
    property color color: Theme.panel
    property real size: 58

    readonly property real faceX: (width - size) / 2
    readonly property real faceY: (height - size - 4) / 2

    implicitWidth: Math.max(size, reach)
    implicitHeight: Math.max(size + 4, reach)
    // Under a panel, in whole or in part, it is not there to be tapped. Its room in the column stays.
    readonly property bool aside: Theme.underCover(touchArea, [x, y, width, height, parent ? parent.y : 0])

    opacity: culled || aside ? 0 : alpha
    enabled: blocks && !aside

    Rectangle { x: root.faceX; y: root.faceY + 4; width: root.size; height: width; radius: width / 2; color: Qt.darker(root.color, 1.3) }

    Rectangle {
        id: face

        x: root.faceX
        y: root.faceY + (root.down ? 3 : 0)
        width: root.size
        height: width
        radius: width / 2
        color: root.color
        border { width: 3; color: Theme.light }

        Icon { id: picture; anchors.centerIn: parent; size: root.size * 0.76 }
    }
}
