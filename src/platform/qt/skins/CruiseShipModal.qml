import QtQuick
import "kit"

Sheet {
    titleKey: "cruise.title"
    color: Theme.video
    contentHeight: 376

    Card {
        width: parent.width
        height: 150
        color: Theme.primary
        raised: false

        Icon { x: 12; y: 8; icon: "menu/cruise"; size: 134 }
        Label { x: 160; y: 16; width: parent.width - 172; textKey: "cruise.text"; wrap: true; color: Theme.light }
        Label { x: 160; y: 108; width: parent.width - 172; control: "leavingText"; color: Theme.lightGold }
    }

    Group {
        id: list

        y: 168
        width: parent.width
        control: "rewards"

        Row {
            spacing: 8

            Repeater {
                model: list.rowModel

                RewardTile {
                    child: index
                    width: (list.width + 8) / list.count - 8
                    color: highlight.shown ? Theme.lightGold : Theme.card

                    Sparkles { id: highlight; anchors.fill: parent; control: "highlightState"; expects: "" }
                    Card { anchors { fill: parent; margins: -4 } z: -1; control: "progressState"; color: Theme.video; raised: false }
                    Icon { x: parent.width - 30; y: -10; control: "receivedState"; expects: ""; icon: "menu/done"; size: 36 }
                }
            }
        }
    }

    VideoButton { anchors.horizontalCenter: parent.horizontalCenter; y: 306; width: 280; control: "collectButton"; textKey: "visitors.collect" }

    Card {
        y: 306
        width: parent.width
        height: 64
        control: "collectButtonDisabledState"
        color: Theme.well
        raised: false

        Label { anchors { fill: parent; margins: Theme.gap } control: "rewardsAllState"; expects: ""; textKey: "cruise.all"; color: Theme.inkSoft }
    }
}
