import QtQuick
import "kit"

// The chosen offer, and the managers in charge of a city who can go on it.
Dialog {
    id: root

    component Entry: Card {
        id: entry

        height: 104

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

        Row {
            x: portrait.x + portrait.width + 10
            y: 38
            spacing: 6

            Label { height: 28; control: "bonusValueText"; size: Theme.large; color: Theme.primary; align: Text.AlignLeft }
            Label { height: 28; width: Math.min(implicitWidth, send.x - parent.x - 80); control: "bonusCaptionText"; size: Theme.small; color: Theme.inkSoft; align: Text.AlignLeft }
        }

        Group {
            x: portrait.x + portrait.width + 10
            y: 68
            width: send.x - x - 8
            height: 28
            control: "timeBonusState"

            Row {
                spacing: 6

                Icon { icon: "ui/time-away"; size: 24 }
                Label { height: 26; control: "timeBonusText"; size: Theme.body; color: Qt.darker(Theme.buy, 1.2); align: Text.AlignLeft }
                Label { height: 26; textKey: "trips.manager.faster"; size: Theme.small; color: Theme.inkSoft; align: Text.AlignLeft }
            }
        }

        GameButton {
            id: send

            anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
            width: 128
            height: 60
            control: "button"
            textKey: "trips.manager.send"
            textSize: Theme.body
            color: Theme.buy
        }
    }

    titleKey: "trips.manager.title"
    closeButton: "backButton"
    color: Theme.primary

    TripCard { width: parent.width; height: 128; control: "trip"; wide: true }

    Item {
        width: parent.width
        height: Math.max(320, Math.min(450, list.height + Theme.gap))

        Group {
            anchors.fill: parent
            control: "emptyState"

            Card {
                anchors.fill: parent
                color: Theme.well
                raised: false

                Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 60; icon: "managers/chair"; size: 130 }
                Label { x: Theme.margin; y: 220; width: parent.width - 2 * x; textKey: "trips.manager.none"; color: Theme.inkSoft; wrap: true }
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

                    Repeater { model: list.count; Entry { child: index; width: list.width - 4 } }
                }
            }
        }
    }
}
