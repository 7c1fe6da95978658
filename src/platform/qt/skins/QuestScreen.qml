import QtQuick
import "kit"

Sheet {
    titleKey: "quest.title"
    color: Theme.buy
    contentHeight: layout.height

    Column {
        id: layout

        width: parent.width
        spacing: Theme.gap

        Card {
            width: parent.width
            height: 190

            Icon { x: 14; y: 16; icon: "menu/quests"; size: 72 }

            Label { x: 100; y: 14; width: parent.width - x - 14; height: 78; control: "titleText"; wrap: true; align: Text.AlignLeft; size: Theme.large }

            Group {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14 }
                height: 64
                control: "progressBar"

                Bar {
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                    height: 34
                    control: "progressFill"
                    color: Theme.gold

                    Behavior on value { NumberAnimation { duration: Theme.quick } }

                    Label { anchors.fill: parent; control: "progressText"; color: Theme.goldInk }
                }
            }

            Group {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14 }
                height: 64
                control: "collect"

                GameButton { anchors.fill: parent; control: "collectButton"; textKey: "quest.collect"; color: Theme.buy }
            }
        }

        Card {
            width: parent.width
            height: 76
            color: Theme.well
            raised: false

            Label { x: 16; width: 150; height: parent.height; textKey: "quest.reward"; color: Theme.inkSoft; align: Text.AlignLeft }

            Row {
                anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                spacing: 28

                Group { width: stars.implicitWidth; height: 40; control: "starReward"; Label { id: stars; height: 40; control: "starsAmountText"; size: Theme.title } }
                Group { width: diamonds.implicitWidth; height: 40; control: "diamondsReward"; Label { id: diamonds; height: 40; control: "diamondsAmountText"; size: Theme.title } }
            }
        }

        Label { width: parent.width; height: 30; textKey: "quest.about"; size: Theme.small; color: Theme.inkSoft }
    }
}
