import QtQuick
import "kit"

// The chosen offer, and the managers in charge of a city who can go on it.
Dialog {
    id: root

    component Entry: Card {
        id: entry

        height: Math.max(104, bonuses.y + (timeBonus.visible ? timeBonus.y + timeBonus.height : caption.y + caption.height) + 10)

        Item {
            id: portrait

            x: 10
            y: (parent.height - height) / 2
            width: 80
            height: 80

            ManagerPortrait { control: "managerIconView"; size: parent.width }
        }

        Label {
            x: portrait.x + portrait.width + 10
            y: 8
            width: send.x - x - 8
            height: 28
            control: "nameText"
            align: Text.AlignLeft
        }

        Item {
            id: bonuses

            x: portrait.x + portrait.width + 10
            y: 38
            width: send.x - x - 8
            height: 58

            Label {
                id: value

                height: 28
                control: "bonusValueText"
                size: Theme.large
                color: Theme.primary
                align: Text.AlignLeft
            }

            // Beside the value, or under it where that leaves it too little room.
            Label {
                id: caption

                readonly property bool beside: value.width + 6 + implicitWidth <= bonuses.width

                x: beside ? value.width + 6 : 0
                y: beside ? 0 : 26
                width: Math.min(implicitWidth, bonuses.width - x)
                height: beside ? 28 : 22
                control: "bonusCaptionText"
                size: Theme.small
                color: Theme.inkSoft
                align: Text.AlignLeft
            }

            // Its caption too stands beside the value, or under it.
            Group {
                id: timeBonus

                y: caption.y + caption.height + 2
                width: parent.width
                height: faster.y + faster.height + (shorter.beside ? 2 : shorter.height + 2)
                control: "timeBonusState"

                Icon { id: clock; icon: "ui/time-away"; size: 24 }

                Label {
                    id: faster

                    x: clock.width + 6
                    height: 26
                    control: "timeBonusText"
                    size: Theme.body
                    color: Qt.darker(Theme.buy, 1.2)
                    align: Text.AlignLeft
                }

                Label {
                    id: shorter

                    readonly property bool beside: faster.x + faster.width + 6 + implicitWidth <= bonuses.width

                    x: beside ? faster.x + faster.width + 6 : faster.x
                    y: beside ? 0 : faster.height
                    width: Math.min(implicitWidth, bonuses.width - x)
                    height: beside ? 26 : 22
                    textKey: "trips.manager.faster"
                    size: Theme.small
                    color: Theme.inkSoft
                    align: Text.AlignLeft
                }
            }
        }

        GameButton {
            id: send

            anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
            width: 140
            height: 60
            control: "button"
            textKey: "trips.manager.send"
            textSize: Theme.small
            color: Theme.buy
        }
    }

    titleKey: "trips.manager.title"
    closeButton: "backButton"
    color: Theme.primary

    TripCard { width: parent.width; height: 128; control: "trip"; wide: true }

    // As tall as the managers in it, up to a scrolling list; with none, as tall as the picture that says so.
    Item {
        width: parent.width
        height: nobody.shown ? 270 : Math.min(450, list.height + Theme.gap)

        Group {
            id: nobody

            anchors.fill: parent
            control: "emptyState"

            Card {
                anchors.fill: parent
                color: Theme.well
                raised: false

                Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 30; icon: "managers/chair"; size: 110 }
                Label { x: Theme.margin; y: 160; width: parent.width - 2 * x; textKey: "trips.manager.none"; color: Theme.inkSoft; wrap: true }
            }
        }

        Scroller {
            anchors.fill: parent
            control: "managersScroll"

            Group {
                id: list

                width: parent.width
                height: entries.height
                control: "managers"

                Column {
                    id: entries

                    spacing: Theme.gap

                    Repeater { model: list.rowModel; Entry { child: index; width: list.width - 4 } }
                }
            }
        }
    }
}
