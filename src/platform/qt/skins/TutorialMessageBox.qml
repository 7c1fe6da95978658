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
            height: words.implicitHeight + button.height + 3 * Theme.margin + 8
            color: Theme.light

            Label {
                id: words

                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: Theme.margin + 4 }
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
