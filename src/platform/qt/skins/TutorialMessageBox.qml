import QtQuick
import "kit"

// A guide speaks: the two of them stand on either side above the panel, and nothing else can be tapped meanwhile.
Group {
    id: root

    Rectangle { anchors.fill: parent; color: Theme.scrim }
    MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }

    Item {
        id: column

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.bottomBar + 24 }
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
