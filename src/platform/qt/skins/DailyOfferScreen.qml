import QtQuick
import "kit"

Dialog {
    titleKey: "daily.offer.title"
    closeButton: "closeButton"
    color: Theme.warning

    Glory {
        width: parent.width
        height: 200
        size: 240
        effect: "sparkles"

        Icon { anchors.centerIn: parent; control: "iconImage"; size: 180 }
    }

    Label { width: parent.width; control: "nameText"; size: Theme.title }

    Group {
        id: rewards

        width: parent.width
        height: tiles.height
        control: "rewards"

        Row {
            id: tiles

            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Repeater { model: rewards.rowModel; RewardTile { child: index; named: true } }
        }
    }

    Label { width: parent.width; height: value ? implicitHeight : 0; control: "bonusText"; color: Theme.buy; wrap: true }
    Label { width: parent.width; textKey: "daily.offer.note"; size: Theme.small; color: Theme.inkSoft; wrap: true }

    GameButton {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 280
        height: 72
        control: "buyButton"
        label: "costText"
        color: Theme.buy
        textSize: Theme.title
    }
}
