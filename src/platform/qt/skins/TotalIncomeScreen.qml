import QtQuick
import "kit"

Sheet {
    titleKey: "income.title"
    contentHeight: rows.y + rows.height + 4

    Card {
        id: total

        width: parent.width
        height: 64
        color: Theme.well
        raised: false

        Row {
            anchors.centerIn: parent
            spacing: Theme.gap

            Label { anchors.verticalCenter: parent.verticalCenter; control: "totalIncomeText"; size: 36 }
            Label { anchors.verticalCenter: parent.verticalCenter; textKey: "income.perMinute"; color: Theme.inkSoft }
            Badge { anchors.verticalCenter: parent.verticalCenter; control: "tempState"; label: "tempText"; color: Theme.video; textSize: Theme.large }
        }
    }

    Group {
        id: rows

        y: total.height + Theme.gap
        width: parent.width
        height: grid.height
        control: "cities"

        Grid {
            id: grid

            columns: 2
            spacing: 8

            Repeater {
                model: rows.count

                Card {
                    width: (rows.width - grid.spacing) / 2
                    height: 58
                    child: index
                    raised: !locked.shown
                    color: locked.shown || navigate.down ? Theme.well : Theme.card

                    Icon { x: 8; y: 8; control: "icon"; size: 42 }
                    Icon { x: 11; y: 11; control: "questionIcon"; icon: "labels/unknown"; size: 36 }

                    Label {
                        x: 56; y: 7; width: parent.width - x - 36; height: 20
                        control: "titleText"
                        size: Theme.small
                        color: Theme.inkSoft
                        align: Text.AlignLeft
                    }

                    Group {
                        id: locked

                        control: "noFactoryState"

                        Label { x: 56; y: 30; height: 20; textKey: "income.noFactory"; size: 14; color: Qt.darker(Theme.disabled, 1.15) }
                    }

                    Group {
                        anchors.fill: parent
                        control: "incomeState"

                        Label { x: 56; y: 27; width: parent.width - x - 36; height: 26; control: "incomeText"; align: Text.AlignLeft }
                        Icon { x: parent.width - 36; y: 14; icon: "labels/pin"; size: 30 }
                        Pressable { id: navigate; anchors.fill: parent; control: "navigateButton" }
                    }
                }
            }
        }
    }
}
