import QtQuick
import "kit"

// The standing instruction, between the buttons at the sides of the map. It takes no taps, and any screen that opens
// lies over it. It keeps clear of whatever the step asks the player to tap: at the top, or else above the bottom bar.
Group {
    id: root

    Group {
        id: task

        // Where the box would stand at the top; it moves down only while something to tap lies there.
        readonly property rect upper: Qt.rect((root.width - width) / 2, Theme.topBar + 8, width, height)
        readonly property bool blocked: {
            for (const place of avoid.places) {
                if (place.x < upper.x + upper.width + 12 && place.x + place.width > upper.x - 12 &&
                        place.y < upper.y + upper.height + 12 && place.y + place.height > upper.y - 12)
                    return true
            }
            return false
        }

        x: upper.x
        y: blocked ? root.height - Theme.bottomBar - 12 - height : upper.y
        width: Math.min(parent.width, Theme.column) - 2 * 74
        height: Math.max(column.height + 24, 72)
        control: "taskBox"

        Behavior on opacity { NumberAnimation { duration: Theme.quick * 2 } }
        Behavior on y { NumberAnimation { duration: Theme.quick * 2; easing.type: Easing.OutCubic } }

        // The paths of what the pointers point at, a line each.
        Group {
            id: avoid

            property var places: []

            function look() {
                const found = []
                for (const path of avoid.text.split("\n")) {
                    const place = path ? Host.placeOf(path) : Qt.rect(0, 0, 0, 0)
                    if (place.width > 0) found.push(place)
                }
                places = found
            }

            control: "avoid"

            Timer { interval: 60; repeat: true; running: task.shown; triggeredOnStart: true; onTriggered: avoid.look() }
        }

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

        Column {
            id: column

            anchors { left: badge.right; leftMargin: 12; right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
            spacing: 4

            Label {
                width: parent.width
                control: "taskText"
                wrap: true
                align: Text.AlignLeft
            }

            // What has been saved against the price, while the step waits for savings.
            Item {
                width: parent.width
                height: progress.text.length > 0 ? progress.implicitHeight : 0
                visible: height > 0

                Label {
                    id: progress

                    width: parent.width
                    control: "progressText"
                    color: Theme.inkSoft
                    align: Text.AlignLeft
                }
            }
        }
    }
}
