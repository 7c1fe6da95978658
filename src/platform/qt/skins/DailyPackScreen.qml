import QtQuick
import "kit"

Sheet {
    titleKey: "daily.title"
    color: Theme.warning
    contentHeight: layout.height

    Column {
        id: layout

        width: parent.width
        spacing: Theme.gap

        Group {
            id: days

            width: parent.width
            height: calendar.height
            control: "days"

            Flow {
                id: calendar

                width: parent.width
                spacing: Theme.gap

                Repeater {
                    model: days.rowModel

                    Card {
                        id: day

                        readonly property bool grand: index === days.count - 1

                        child: index
                        width: grand ? days.width : Math.floor((days.width - 2 * Theme.gap) / 3)
                        height: 146
                        color: collected.shown ? Theme.well : ready.shown || grand ? "#fff3c9" : Theme.card
                        outline: ready.shown ? Theme.buy : grand ? Theme.gold : Theme.edge

                        Group {
                            id: ready

                            anchors.fill: parent
                            control: "ready"

                            Rectangle { anchors.fill: parent; radius: Theme.radius; color: "transparent"; border { width: 4; color: Theme.buy } }
                        }

                        Glory { anchors.centerIn: picture; visible: ready.shown || day.grand && !collected.shown; size: 140 }

                        Icon {
                            id: picture

                            x: (parent.width - size) / 2
                            y: day.grand ? 16 : 36
                            control: "icon"
                            size: day.grand ? 114 : 72
                            drained: collected.shown
                        }

                        Row {
                            x: day.grand ? 32 : (parent.width - width) / 2
                            y: day.grand ? (parent.height - height) / 2 : 10
                            spacing: 6

                            Label { id: word; textKey: "daily.day"; size: day.grand ? Theme.title : Theme.small; color: ready.shown ? Theme.buy : Theme.inkSoft }
                            Label { control: "indexText"; size: word.size; color: word.color }
                        }

                        Label {
                            x: day.grand ? parent.width - width - Theme.gap : 0
                            y: day.grand ? (parent.height - height) / 2 : 108
                            width: day.grand ? 140 : parent.width
                            control: "amount"
                            value: day.grand ? "×" + text : text
                            size: day.grand ? 48 : Theme.large
                            color: collected.shown ? Theme.inkSoft : Theme.ink
                        }

                        Group {
                            id: collected

                            anchors { right: picture.right; bottom: picture.bottom; rightMargin: -18 }
                            width: 48; height: 48
                            control: "collected"

                            Icon { icon: "menu/done" }
                        }
                    }
                }
            }

            Sparkles { anchors.fill: parent; control: "sparkles"; stars: 5; starSize: 22 }
        }

        Label { width: parent.width; textKey: "prize.minutes"; size: Theme.small; color: Theme.inkSoft }

        GameButton {
            width: parent.width
            height: 72
            control: "collectButton"

            Group {
                anchors.fill: parent
                control: "default"

                Label { anchors.fill: parent; textKey: "daily.collect"; size: Theme.title; color: Theme.light }
            }

            Group {
                anchors.fill: parent
                control: "disabled"

                Label { anchors.fill: parent; textKey: "daily.tomorrow"; size: Theme.large; color: Theme.light }
            }
        }

        GameButton { width: parent.width; control: "offerButton"; color: Theme.buy; icon: "daily/gift"; textKey: "daily.offer.title" }
    }
}
