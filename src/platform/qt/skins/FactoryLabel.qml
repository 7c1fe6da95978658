import QtQuick
import "kit"

Group {
    id: root

    // An offer beyond the purse is dulled rather than seen through: its price is the player's next goal.
    readonly property bool faded: alpha < 1
    readonly property color paper: faded ? Theme.well : Theme.panel

    opacity: 1

    StockLabel { y: -height }

    Group {
        x: -width / 2
        y: -height / 2
        width: 152
        height: 118
        control: "lockState"

        Card { anchors { fill: parent; topMargin: 26 } color: root.paper; radius: 22 }
        Rectangle { x: (parent.width - width) / 2; width: 60; height: 60; radius: 30; color: root.paper }
        Icon { x: (parent.width - width) / 2; y: 7; control: "cargoIcon"; size: 48 }

        GameButton {
            x: 8; y: 60; width: parent.width - 16; height: 50
            control: "buyButton"
            color: Theme.buy

            Label {
                anchors { fill: parent; margins: 8 }
                control: "costText"
                size: Theme.large
                color: root.faded ? Theme.ink : Theme.light
            }
        }
    }
}
