import QtQuick
import "kit"

// The standing instruction at the top, and the pointers, each drawn beside the real control that it names. Neither
// takes a tap: those go to the controls beneath.
Group {
    id: root

    component Pointer: Group {
        id: pointer

        property rect place: Qt.rect(0, 0, 0, 0)
        readonly property bool found: place.width > 0
        // Below the control when it lies too near the top for the arrow to fit above it.
        readonly property bool fromBelow: place.y < Theme.topBar + 90

        function look() { place = Host.placeOf(aim.text) }

        Group { id: aim; control: "aim" }

        Timer { interval: 30; repeat: true; running: pointer.shown; triggeredOnStart: true; onTriggered: pointer.look() }

        Rectangle {
            id: ring

            visible: pointer.found
            x: pointer.place.x - 6
            y: pointer.place.y - 6
            width: pointer.place.width + 12
            height: pointer.place.height + 12
            radius: Math.min(width, height) / 2
            color: "transparent"
            border { width: 4; color: Theme.warning }

            SequentialAnimation on opacity {
                running: ring.visible
                loops: Animation.Infinite
                NumberAnimation { from: 1; to: 0.35; duration: 520; easing.type: Easing.InOutSine }
                NumberAnimation { from: 0.35; to: 1; duration: 520; easing.type: Easing.InOutSine }
            }
        }

        Item {
            id: arrow

            visible: pointer.found
            width: 64
            height: 64
            x: pointer.place.x + pointer.place.width / 2 - width / 2
            y: pointer.fromBelow ? pointer.place.y + pointer.place.height + 4 : pointer.place.y - height - 4
            rotation: pointer.fromBelow ? 180 : 0

            Icon {
                id: hand

                width: parent.width
                height: parent.height
                icon: "tutorial/pointer"
                size: 64

                SequentialAnimation on y {
                    running: arrow.visible
                    loops: Animation.Infinite
                    NumberAnimation { from: -12; to: 0; duration: 420; easing.type: Easing.InQuad }
                    NumberAnimation { from: 0; to: -12; duration: 420; easing.type: Easing.OutQuad }
                }
            }
        }
    }

    Group {
        id: pointers

        anchors.fill: parent
        control: "pointers"

        Repeater { model: pointers.count; Pointer { child: index } }
    }

    Group {
        id: task

        anchors { top: parent.top; topMargin: Theme.topBar + 8; horizontalCenter: parent.horizontalCenter }
        width: Math.min(parent.width, Theme.column) - 2 * Theme.margin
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
