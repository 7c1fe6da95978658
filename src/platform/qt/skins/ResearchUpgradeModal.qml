import QtQuick
import "kit"

Dialog {
    titleKey: "research.levelUp.title"
    color: Theme.research
    onShownChanged: if (shown) stars.play()

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 170
        height: width
        radius: width / 2
        color: Theme.lightGold
        border { width: 5; color: Theme.gold }

        Icon { anchors.centerIn: parent; control: "cargoIcon"; size: 120 }
        Icon { anchors { right: parent.right; bottom: parent.bottom; rightMargin: -10 } icon: "currency/research"; size: 60 }
        StarBurst { id: stars; anchors.centerIn: parent; reach: 170; Component.onCompleted: play() }
    }

    Label { width: parent.width; control: "descriptionText"; wrap: true }

    Card {
        width: parent.width
        height: 76
        color: Theme.well
        raised: false

        Row {
            anchors.centerIn: parent
            spacing: Theme.gap

            Label { height: 56; control: "prevCargoCostText"; size: Theme.large; color: Theme.inkSoft }
            Icon { anchors.verticalCenter: parent.verticalCenter; icon: "research/rise"; size: 40 }
            Label { height: 56; control: "currentCargoCostText"; size: Theme.title + 4; color: Qt.darker(Theme.buy, 1.2) }
        }
    }

    GameButton { anchors.horizontalCenter: parent.horizontalCenter; width: 240; control: "closeButton"; textKey: "research.levelUp.close" }
}
