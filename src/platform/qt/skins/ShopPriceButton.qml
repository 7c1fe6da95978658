import QtQuick
import "kit"

// The buy button of a store product's view, and the plaque that takes its place once the product is owned.
Item {
    id: root

    property string ownedState: "buyedState"
    property real textSize: Theme.large

    implicitWidth: 150
    implicitHeight: 56

    GameButton { anchors.fill: parent; control: "buyButton"; label: "costText"; color: Theme.buy; textSize: root.textSize }

    Card {
        anchors.fill: parent
        control: root.ownedState
        color: "#dff5e3"
        raised: false

        Row {
            anchors.centerIn: parent
            spacing: 6

            Icon { anchors.verticalCenter: parent.verticalCenter; icon: "menu/done"; size: root.textSize + 4 }

            Label {
                anchors.verticalCenter: parent.verticalCenter
                textKey: "shop.owned"
                size: root.textSize - 5
                color: Qt.darker(Theme.buy, 1.35)
            }
        }
    }
}
