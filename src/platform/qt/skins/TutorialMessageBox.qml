import QtQuick
import "kit"

// A guide speaks: the two of them stand on either side above the panel, and nothing else can be tapped meanwhile.
// The speech stands low, or at the top while something that the step points at lies below.
Group {
    id: root

    // The guide's words are read over any screen, a dialog's scrim included.
    readonly property bool guides: true

    Rectangle { anchors.fill: parent; color: Theme.scrim }
    MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }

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

        Timer { interval: 60; repeat: true; running: root.shown; triggeredOnStart: true; onTriggered: avoid.look() }
    }

    Item {
        id: column

        readonly property real low: root.height - Theme.bottomBar - 24 - height
        readonly property bool blocked: {
            for (const place of avoid.places) {
                if (place.y < low + height + 12 && place.y + place.height > low - 12 &&
                        place.x < x + width + 12 && place.x + place.width > x - 12)
                    return true
            }
            return false
        }

        x: (root.width - width) / 2
        y: blocked ? Theme.topBar + 8 : low
        width: Math.min(parent.width, Theme.column) - 2 * Theme.margin
        height: panel.height + 150

        Icon { id: left; x: -6; y: 0; width: 150; height: 188; control: "leftActorImage" }
        Icon { id: right; x: parent.width - width + 6; y: 0; width: 150; height: 188; control: "rightActorImage" }

        Panel {
            id: panel

            anchors.bottom: parent.bottom
            width: parent.width
            height: parts.height + words.implicitHeight + button.height + 3 * Theme.margin + 8
            color: Theme.light

            // The three parts of a city in the order of the cargo, the slowest ringed as in the city's screen.
            Group {
                id: parts

                anchors { top: parent.top; topMargin: shown ? Theme.margin : 0; horizontalCenter: parent.horizontalCenter }
                width: row.width
                height: shown ? row.height : 0
                control: "parts"

                Row {
                    id: row

                    spacing: 10

                    component Part: Rectangle {
                        property alias icon: picture.icon
                        property bool slowest: false

                        width: 76
                        height: 76
                        radius: Theme.radius
                        color: Theme.card
                        border { width: slowest ? 4 : 2; color: slowest ? Theme.warning : Theme.edge }

                        Icon { id: picture; anchors.centerIn: parent; size: 56 }
                    }
                    component Step: Label { height: 76; value: "›"; size: Theme.huge; color: Theme.inkSoft }

                    Part { icon: "city/factory" }
                    Step {}
                    Part { icon: "city/delivery"; slowest: true }
                    Step {}
                    Part { icon: "city/town" }
                }
            }

            Label {
                id: words

                anchors { left: parent.left; right: parent.right; top: parts.bottom; margins: Theme.margin; topMargin: Theme.margin + 4 }
                control: "descriptionText"
                wrap: true
                size: Theme.body
            }

            GameButton {
                id: button

                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
                width: 220
                control: "actionButton"
                label: "buttonText"
                color: Theme.buy
            }
        }

        Pop { id: pop; target: panel; peak: 1.04 }
    }

    onShownChanged: if (shown) pop.restart()
}
