import QtQuick
import "kit"

Sheet {
    id: root

    readonly property var projectIcons: ["currency/project", "currency/diamond", "currency/project"]

    component Buff: Card {
        id: row

        height: 96

        Icon { x: 12; y: 16; control: "iconImage"; size: 64 }

        Label { x: 88; y: 12; width: parent.width - x - 148; height: 30; control: "titleText"; align: Text.AlignLeft }
        Label { x: 88; y: 44; width: parent.width - x - 148; height: 48; control: "descriptionText"; wrap: true; size: Theme.small; color: Theme.inkSoft; align: Text.AlignLeft }

        Group {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter; margins: 12 }
            width: 124
            height: 60
            control: "upgrade"

            GameButton {
                anchors.fill: parent
                control: "upgradeButton"
                color: Theme.buy

                Label { anchors { fill: parent; margins: 8 } control: "costText"; icons: root.projectIcons; size: Theme.large; color: Theme.light }
            }
        }

        Group {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter; margins: 12 }
            width: 124
            height: 60
            control: "upgraded"

            Row {
                anchors.centerIn: parent
                spacing: 6

                Icon { icon: "menu/done"; size: 34 }
                Label { height: 34; textKey: "project.bought"; color: Theme.buy }
            }
        }
    }

    titleKey: "menu.project"
    color: "#8d63d8"
    contentHeight: layout.height

    Column {
        id: layout

        width: parent.width
        spacing: Theme.gap

        Card {
            width: parent.width
            height: 214
            color: Qt.tint(Theme.card, "#1a8d63d8")
            outline: Qt.tint(Theme.card, "#808d63d8")

            Icon { x: 12; y: 12; control: "iconImage"; size: 116 }

            Label { x: 140; y: 14; width: parent.width - x - 14; height: 34; control: "titleText"; size: Theme.large; align: Text.AlignLeft }
            Label { x: 140; y: 54; width: parent.width - x - 14; height: 28; control: "stageNumberText"; color: Theme.inkSoft; align: Text.AlignLeft }

            Bar {
                x: 140
                y: 92
                width: parent.width - x - 14
                height: 30
                control: "progressFill"
                color: "#9b6cf0"

                Behavior on value { NumberAnimation { duration: Theme.quick } }

                Label { anchors.fill: parent; control: "progressText"; size: Theme.small; color: Theme.ink }
            }

            Group {
                id: upgrade

                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14 }
                height: 64
                control: "upgrade"

                GameButton { anchors.fill: parent; control: "upgradeButton"; textKey: "project.upgrade"; color: Theme.buy }
            }

            Label {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14 }
                height: 64
                visible: !upgrade.shown
                textKey: "project.complete"
                size: Theme.title
                color: "#6a3fc4"
            }
        }

        // Nothing is left to buy once the lighthouse is finished.
        Label { width: parent.width; height: 30; opacity: upgrade.shown ? 1 : 0; textKey: "project.about"; size: Theme.small; color: Theme.inkSoft }

        // The stars in hand, beside the prices that they pay.
        Row {
            anchors.right: parent.right
            height: 36
            spacing: 8

            Label { anchors.verticalCenter: parent.verticalCenter; textKey: "project.balance"; size: Theme.small; color: Theme.inkSoft }
            Pill { anchors.verticalCenter: parent.verticalCenter; label: "starsText"; icon: "currency/project"; color: "#6a3fc4"; textSize: Theme.body }
        }

        Group {
            id: buffs

            width: parent.width
            height: rows.height
            control: "buffs"

            Column {
                id: rows

                spacing: Theme.gap

                Repeater { model: buffs.rowModel; Buff { child: index; width: buffs.width } }
            }
        }
    }
}
