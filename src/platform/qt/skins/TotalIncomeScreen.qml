import QtQuick
import "kit"

Sheet {
    titleKey: "income.title"
    contentHeight: rows.y + rows.height

    Card {
        id: total

        width: parent.width
        height: 50
        color: Theme.well
        raised: false

        Row {
            anchors.centerIn: parent
            spacing: Theme.gap

            Label { anchors.verticalCenter: parent.verticalCenter; control: "totalIncomeText"; size: 32 }
            Label { anchors.verticalCenter: parent.verticalCenter; textKey: "income.perMinute"; color: Theme.inkSoft }
            Badge { anchors.verticalCenter: parent.verticalCenter; control: "tempState"; label: "tempText"; color: Theme.video; textSize: Theme.large }
        }
    }

    Group {
        id: rows

        y: total.height + 8
        width: parent.width
        height: grid.height
        control: "cities"

        Grid {
            id: grid

            columns: 2
            spacing: 7

            Repeater {
                model: rows.rowModel

                Card {
                    id: city

                    // A row is a button, so each takes a finger's height whatever the window's scale; what it shows
                    // stands in its middle.
                    readonly property real inset: (height - 49) / 2

                    width: (rows.width - grid.spacing) / 2
                    height: Math.max(49, navigate.reach)
                    child: index
                    raised: !locked.shown
                    color: locked.shown || navigate.down ? Theme.well : Theme.card

                    Icon { x: 9; y: city.inset + 6; control: "icon"; size: 38 }
                    Icon { x: 12; y: city.inset + 8; control: "questionIcon"; icon: "labels/unknown"; size: 32 }

                    Label {
                        x: 56; y: city.inset + 4; width: parent.width - x - 36; height: 20
                        control: "titleText"
                        size: Theme.small
                        color: Theme.inkSoft
                        align: Text.AlignLeft
                    }

                    Group {
                        id: locked

                        control: "noFactoryState"

                        Label { x: 56; y: city.inset + 25; height: 20; textKey: "income.noFactory"; size: Theme.small; color: Qt.darker(Theme.disabled, 1.15) }
                    }

                    Group {
                        anchors.fill: parent
                        control: "incomeState"

                        Label { x: 56; y: city.inset + 22; width: parent.width - x - 36; height: 26; control: "incomeText"; align: Text.AlignLeft }
                        Icon { x: parent.width - 36; y: city.inset + 10; icon: "labels/pin"; size: 30 }
                        Pressable { id: navigate; anchors.fill: parent; control: "navigateButton" }
                    }
                }
            }
        }
    }
}
