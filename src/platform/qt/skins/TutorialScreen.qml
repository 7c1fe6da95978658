import QtQuick
import "kit"

// The standing instruction, between the buttons at the sides of the map. It takes no taps, and any screen that opens
// lies over it.
Group {
    id: root

    Group {
        id: task

        anchors { top: parent.top; topMargin: Theme.topBar + 8; horizontalCenter: parent.horizontalCenter }
        width: Math.min(parent.width, Theme.column) - 2 * 74
        height: Math.max(text.implicitHeight + 24, 72)
        control: "taskBox"

        Behavior on opacity { NumberAnimation { duration: Theme.quick * 2 } }

        Rectangle {
            anchors { fill: parent; topMargin: 4; bottomMargin: -4 }
            radius: Theme.radius
            color: Theme.shadow
        }

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.light
            border { width: 3; color: Theme.warning }
        }

        Rectangle {
            id: badge

            x: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 56
            height: 56
            radius: 28
            color: Qt.tint(Theme.panel, Qt.alpha(Theme.research, 0.35))
            clip: true

            Icon { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 2 } icon: "tutorial/ada"; size: 64 }
        }

        Label {
            id: text

            anchors { left: badge.right; leftMargin: 12; right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
            control: "taskText"
            wrap: true
            align: Text.AlignLeft
        }
    }
}
