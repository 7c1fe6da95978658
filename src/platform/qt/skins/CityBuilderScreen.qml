import QtQuick
import "kit"

Sheet {
    titleKey: "builder.title"

    component TabButton: Tab {
        width: (parent.width - 16) / 3
        selected: mark.shown

        Group { id: mark; control: "selected" }
    }

    component Page: Group {
        id: page

        property Component card

        anchors { fill: parent; topMargin: 84; bottomMargin: 74 }

        Group {
            id: items

            anchors.fill: parent
            control: "items"

            Scroller { anchors.fill: parent; Repeater { model: items.rowModel; delegate: page.card } }
        }
    }

    // The bottom right corner of a card: its button, or what stands in for it.
    component Slot: Group {
        anchors { right: parent.right; bottom: parent.bottom; margins: 9 }
        width: 176
        height: 50
    }

    component Plate: Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.well }

    // In the button's place when every bought plot is too full for the building, whatever the money.
    component NoRoom: Slot {
        control: "refusal"

        Plate {}
        Icon { x: 8; anchors.verticalCenter: parent.verticalCenter; icon: "builder/cell"; size: 32 }
        Label { anchors { fill: parent; leftMargin: 46; rightMargin: 10 } control: "reasonText"; size: Theme.small; color: Theme.inkSoft; wrap: true }
    }

    // A card of a building that is unlocked with parts.
    component CollectedCard: BuildingCard {
        id: collected

        Bar {
            x: collected.side + 14
            y: collected.height - 48
            width: collected.room - 200
            height: 26
            control: "progressBar"
            color: Theme.gold

            Label { anchors.fill: parent; control: "progressText"; size: Theme.small }
            Icon { x: -18; anchors.verticalCenter: parent.verticalCenter; icon: "rewards/building-parts"; size: 38 }
        }

        Badge {
            x: collected.stage.x + (collected.stage.width - width) / 2
            y: collected.height - height - 2
            control: "level"
            label: "levelText"
            textSize: Theme.small
            color: Theme.warning
        }
    }

    Group {
        width: parent.width
        control: "tabButtons"

        Row {
            width: parent.width
            spacing: 8

            TabButton { control: "simple"; textKey: "builder.simple"; icon: "buildings/cottage" }
            TabButton { control: "special"; textKey: "builder.special"; icon: "buildings/bank" }
            TabButton { control: "unique"; textKey: "builder.unique"; icon: "buildings/paris" }
        }
    }

    Page {
        control: "simple"
        card: BuildingCard {
            child: index

            Slot {
                control: "button"

                GameButton { anchors.fill: parent; control: "buildButton"; label: "costText"; color: Theme.buy }
            }

            NoRoom {}

            Slot {
                width: 236
                control: "progression"

                Plate {}
                Icon { x: 10; anchors.verticalCenter: parent.verticalCenter; icon: "menu/lock"; size: 30 }
                Label { anchors { fill: parent; leftMargin: 46; rightMargin: 12 } control: "lockText"; size: Theme.small; color: Theme.inkSoft }
            }
        }
    }

    Page {
        control: "special"
        card: CollectedCard {
            child: index

            Slot { control: "button"; GameButton { anchors.fill: parent; control: "buildButton" } }
            NoRoom {}
            Slot { id: built; control: "lock"; Plate {} }

            Slot {
                Label {
                    anchors { fill: parent; leftMargin: 10; rightMargin: 10; bottomMargin: built.shown ? 0 : 6 }
                    control: "buttonText"
                    color: built.shown ? Qt.darker(Theme.buy, 1.2) : Theme.light
                }
            }
        }
    }

    Page {
        control: "unique"
        card: CollectedCard {
            id: landmark

            child: index
            height: 176
            sky: "#ffe9ad"

            Group {
                parent: landmark.stage
                anchors.fill: parent
                control: "builded"

                Icon { anchors.centerIn: parent; icon: "effects/rays"; size: parent.width }
            }

            Icon { x: 14; y: 14; control: "lock"; expects: ""; icon: "menu/lock"; size: 32 }

            Label {
                x: landmark.side; y: 70
                width: landmark.room
                control: "descriptionText"
                size: Theme.small
                color: Theme.inkSoft
                align: Text.AlignLeft
                wrap: true
            }

            Slot {
                control: "button"

                GameButton { anchors.fill: parent; control: "buildButton"; textKey: "builder.build"; textSize: Theme.body }
            }

            NoRoom {}

            Slot {
                control: "notCollected"

                Plate {}
                Label { anchors { fill: parent; margins: 10 } textKey: "builder.collectParts"; color: Theme.inkSoft }
            }

            Slot {
                control: "check"

                Plate {}
                Label { anchors { fill: parent; margins: 10 } textKey: "builder.built"; color: Qt.darker(Theme.buy, 1.2) }
            }
        }
    }

    Card {
        anchors.bottom: parent.bottom
        width: parent.width - expand.width - Theme.gap
        height: 62
        color: Theme.well
        raised: false

        Icon { x: 12; anchors.verticalCenter: parent.verticalCenter; icon: "builder/cell"; size: 46 }
        Label { x: 70; y: 7; width: parent.width - 80; textKey: "builder.cellsUsed"; size: Theme.small; color: Theme.inkSoft; align: Text.AlignLeft }
        Label { x: 70; y: 26; width: parent.width - 80; control: "freeSlotsText"; size: Theme.large; align: Text.AlignLeft }
    }

    GameButton {
        id: expand

        anchors { right: parent.right; bottom: parent.bottom }
        width: 240
        height: 62
        control: "expandButton"
        textKey: "builder.expand"
        icon: "builder/expansion"

        Badge { x: parent.width - 18; y: -5; control: "indicator" }
    }
}
