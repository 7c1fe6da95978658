import QtQuick

// One item on a panel. With `color: Theme.well` and `raised: false` it is a sunken field.
Group {
    id: root

    property color color: Theme.card
    property color outline: Theme.edge
    property real radius: Theme.radius
    property bool raised: true

    Rectangle {
        anchors { fill: parent; bottomMargin: -3 }
        visible: root.raised
        radius: root.radius
        color: root.outline
    }

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.color
        border { width: root.raised ? 2 : 0; color: root.outline }
    }
}
