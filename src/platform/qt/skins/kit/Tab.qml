import QtQuick

// One of a row of choices. Bind `selected` to whatever the view shows the choice by.
Pressable {
    id: root

    property bool selected: false
    property string textKey
    property string icon

    implicitWidth: 150
    implicitHeight: icon && textKey ? 72 : Theme.touch + 4

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: root.selected ? Theme.primary : root.down ? Theme.edge : Theme.well

        Behavior on color { ColorAnimation { duration: Theme.quick } }
    }

    Column {
        anchors.centerIn: parent

        Icon { anchors.horizontalCenter: parent.horizontalCenter; visible: root.icon !== ""; icon: root.icon; size: 38 }

        Label {
            width: root.width - 16
            visible: root.textKey !== ""
            textKey: root.textKey
            size: root.icon ? Theme.small : Theme.body
            color: root.selected ? Theme.light : Theme.inkSoft
        }
    }
}
