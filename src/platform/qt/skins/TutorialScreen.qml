import QtQuick
import "kit"

// The standing instruction, between the buttons at the sides of the map. It takes no taps, and lies over every screen
// and dialog but keeps clear of their panels, and of whatever the step asks the player to tap: at the top, or else
// above the bottom bar, or, while a dialog's scrim dims the bars, over the bar at the top. Where none of these is
// clear it stands aside until one is.
Group {
    id: root

    // The guide's words are read over any screen, a dialog's scrim included.
    readonly property bool guides: true

    Group {
        id: task

        // The places where the box may stand, in the order that it prefers them.
        readonly property var places: {
            const at = y => Qt.rect((root.width - width) / 2, y, width, height)
            const found = [at(Theme.topBar + 8), at(root.height - Theme.bottomBar - 12 - height)]
            if (Theme.dimmed) found.push(at(8))
            return found
        }
        readonly property var spot: {
            void [Theme.covers]
            for (const place of places) {
                if (clear(place) && !Theme.coversArea(root, place)) return place
            }
            return null
        }

        function clear(place) {
            for (const other of avoid.places) {
                if (other.x < place.x + place.width + 12 && other.x + other.width > place.x - 12 &&
                        other.y < place.y + place.height + 12 && other.y + other.height > place.y - 12)
                    return false
            }
            return true
        }

        x: places[0].x
        y: spot ? spot.y : places[0].y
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

        // Out of the way, as if it lay under the screen, while no place is clear for it.
        Item {
            anchors.fill: parent
            opacity: task.spot ? 1 : 0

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
}
