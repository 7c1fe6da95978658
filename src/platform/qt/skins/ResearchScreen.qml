import QtQuick
import "kit"

Sheet {
    id: root

    component Track: Card {
        id: track

        readonly property bool locked: lock.shown

        height: 80
        color: locked ? Theme.well : Theme.card
        raised: !locked

        Item {
            id: picture

            x: 10
            y: 9
            width: 62
            height: 62

            Icon { anchors.fill: parent; control: "cargoIcon"; drained: track.locked }
        }

        Label { x: 84; y: 10; width: 150; height: 26; control: "nameText"; align: Text.AlignLeft; color: track.locked ? Theme.inkSoft : Theme.ink }

        Item {
            x: 84
            width: button.x - x - Theme.gap
            visible: !track.locked

            Label { anchors.right: parent.right; y: 9; control: "boostText"; size: Theme.large; color: Qt.darker(Theme.buy, 1.2) }

            Row {
                y: 44
                spacing: 4

                Label { height: 24; textKey: "upgrade.level"; size: Theme.small; color: Theme.inkSoft }
                Label { height: 24; control: "levelText"; size: Theme.small; color: Theme.inkSoft }
            }

            Bar {
                x: 62
                y: 44
                width: parent.width - x
                height: 24
                control: "progressFill"
                color: Theme.gold

                Behavior on value { NumberAnimation { duration: Theme.quick } }

                Label { anchors.fill: parent; control: "progressText"; size: Theme.small; color: Theme.goldInk; onTextChanged: pop.restart() }
            }
        }

        HoldButton {
            id: button

            anchors { right: parent.right; verticalCenter: parent.verticalCenter; margins: 10 }
            width: 124
            control: "upgradeButton"
            currency: "currency/research"
        }

        Group {
            id: lock

            anchors.fill: parent
            control: "lockState"

            Label { x: 84; y: 44; textKey: "research.locked"; size: Theme.small; color: Theme.inkSoft }
            Icon { anchors { right: parent.right; rightMargin: 50; verticalCenter: parent.verticalCenter } icon: "menu/lock"; size: 44 }
        }

        Pop { id: pop; target: picture; peak: 1.15 }
    }

    titleKey: "research.title"
    color: Theme.research

    Card {
        id: bank

        width: parent.width
        height: 136
        color: Qt.tint(Theme.card, Qt.alpha(Theme.research, 0.14))
        outline: Qt.tint(Theme.card, Qt.alpha(Theme.research, 0.5))

        Item {
            id: laboratory

            x: 12
            y: 12
            width: 112
            height: 112

            Icon { anchors.fill: parent; icon: "research/laboratory" }
        }

        Label { x: 138; y: 12; width: 180; control: "pointsBankText"; size: Theme.huge; align: Text.AlignLeft; onTextChanged: bubble.restart() }
        Label { x: 138; y: 62; width: 180; control: "speedText"; size: Theme.small; color: Theme.inkSoft; align: Text.AlignLeft }

        GameButton { anchors { right: parent.right; top: parent.top; margins: 14 } width: 156; control: "collectButton"; textKey: "research.collect" }

        Bar {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14; leftMargin: 136 }
            height: 28
            control: "progressFill"
            color: Qt.tint(Theme.research, "#50ffffff")
            track: Theme.card

            Label { anchors.fill: parent; control: "timerText"; size: Theme.small }
        }

        Pop { id: bubble; target: laboratory; peak: 1.08 }
    }

    Item {
        id: purse

        anchors { top: bank.bottom; topMargin: 8 }
        width: parent.width
        height: 48

        Label { x: 6; width: parent.width - 150; height: parent.height; textKey: "research.about"; color: Theme.inkSoft; align: Text.AlignLeft }

        Row {
            anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }

            Icon { icon: "currency/research"; size: 36 }
            Label { height: 36; control: "pointsText"; size: Theme.title }
        }
    }

    Scroller {
        anchors { top: purse.bottom; bottom: parent.bottom }
        width: parent.width

        Group {
            id: cargo

            width: parent.width
            height: tracks.height
            control: "cargo"

            Column {
                id: tracks

                spacing: Theme.gap

                Repeater { model: cargo.rowModel; Track { child: index; width: cargo.width } }
            }
        }
    }
}
