import QtQuick
import "kit"

// A short dark line at the top of the map, under the top bar and between the buttons at the sides, where screens and
// dialogs leave the map in view: it stays clear of the button that the player has just tapped. It comes and goes by
// itself, and takes no taps.
Group {
    id: root

    Group {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.topBar + 12 }
        width: Math.min(parent.width, Theme.column) - 2 * 74
        height: Math.max(line.height + 24, 56)
        control: "box"

        Behavior on opacity { NumberAnimation { duration: Theme.quick * 2 } }

        Rectangle { anchors.fill: parent; radius: height / 2; color: "#e0182440"; border { width: 2; color: Theme.light } }

        Label {
            id: line

            anchors.centerIn: parent
            width: parent.width - 40
            height: implicitHeight
            control: "noticeText"
            size: Theme.body
            color: Theme.light
            wrap: true
        }
    }
}
