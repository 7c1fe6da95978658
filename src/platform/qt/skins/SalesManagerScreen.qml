import QtQuick
import "kit"

Dialog {
    id: root

    readonly property real cardHeight: 408

    component EmptySeat: Card {
        id: seat

        property string icon
        property string textKey

        anchors.fill: parent
        color: Theme.well
        raised: false

        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 100; icon: seat.icon; size: 110 }
        Label { x: 16; y: 228; width: parent.width - 2 * x; textKey: seat.textKey; color: Theme.inkSoft; wrap: true }
    }

    titleKey: "manager.title"
    closeButton: "closeButton"

    Label { width: parent.width; textKey: "manager.about"; size: Theme.small; color: Theme.inkSoft; wrap: true }

    Row {
        id: seats

        readonly property real share: (parent.width + 16 - spacing) / 2

        x: -8
        topPadding: 8
        spacing: Theme.gap

        Item {
            width: seats.share
            height: root.cardHeight

            EmptySeat { control: "assignEmptyState"; icon: "managers/chair"; textKey: "manager.vacant" }
            ManagerCard { anchors.fill: parent; control: "assignManager" }
        }

        Item {
            width: seats.share
            height: root.cardHeight

            EmptySeat { control: "newEmptyState"; icon: "managers/application"; textKey: "manager.noCandidate" }
            ManagerCard { anchors.fill: parent; control: "newManager" }
        }
    }

    GameButton {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 320
        height: 70
        control: "generateButton"
        label: "text"
        color: Theme.buy
    }
}
