import QtQuick

// A light slab with a shadow. It keeps taps, drags and the wheel from reaching the world.
Group {
    id: root

    property color color: Theme.panel
    property real radius: Theme.radius * 1.5
    // What the window's tests know an open panel by: nothing of the map or the menu may be drawn over it.
    readonly property bool slab: true

    Rectangle {
        anchors { fill: parent; margins: -3; topMargin: 0; bottomMargin: -8 }
        radius: root.radius + 3
        color: Theme.shadow
    }

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.color
    }

    MouseArea {
        anchors.fill: parent
        onWheel: wheel => wheel.accepted = true
    }
}
