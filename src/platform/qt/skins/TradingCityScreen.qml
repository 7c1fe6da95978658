import QtQuick
import "kit"

// As low and as short as it can be, so that the city stays in view above it. The cards stand in the cargo's order.
Group {
    id: root

    readonly property real weakest: Math.min(factory.output, delivery.output, city.output)
    readonly property int lineCount: cars.shown + trains.shown + ships.shown

    component Upgradable: CityPartCard {
        id: card

        LevelMeter {
            x: card.barRight - width
            y: 10
            width: 144
            full: button.atMax
            onRaised: newStep => card.celebrate(newStep)
        }

        HoldButton {
            id: button

            anchors { right: parent.right; verticalCenter: parent.verticalCenter; margins: 10 }
            width: 128
            control: "upgradeButton"
        }
    }

    // A city's only line lies beside the delivery bar. Several stand in a row below it.
    component Line: Group {
        id: line

        property bool alone: false

        Rectangle { anchors.fill: parent; visible: !line.alone; radius: 14; color: Qt.alpha(Theme.edge, 0.25) }

        Item {
            id: vehicle

            x: line.alone ? line.width - 326 : 5
            y: line.alone ? -7 : -2
            width: line.alone ? 40 : 46
            height: width

            Icon { anchors.fill: parent; control: "iconImage"; drained: meter.locked }
        }

        LevelMeter {
            id: meter

            x: vehicle.x + vehicle.width + 3
            y: line.alone ? 0 : 8
            width: line.alone ? 143 : line.width - x - 6
            full: button.atMax
            onRaised: newStep => {
                pop.restart()
                if (newStep) stars.play()
            }
        }

        HoldButton {
            id: button

            anchors { right: parent.right; bottom: parent.bottom; margins: line.alone ? 0 : 5 }
            width: line.alone ? 128 : line.width - 10
            height: line.alone ? 60 : 50
            control: "upgradeButton"
        }

        StarBurst { id: stars; anchors.centerIn: vehicle }
        Pop { id: pop; target: vehicle }
    }

    component Arrow: RoundButton { y: 11; size: 44; color: Qt.tint(Theme.primary, "#40ffffff") }

    Panel {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -radius }
        width: Theme.column
        height: cards.y + cards.height + 14 + radius
        control: "panel"

        Header { id: header; width: parent.width; closeButton: "closeButton" }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            width: 220

            Label { width: parent.width; control: "nameText"; size: Theme.title - 2; color: Theme.light }
            Label { width: parent.width; control: "productionText"; size: Theme.body + 2; color: Theme.lightGold }
        }

        Group {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 330
            control: "switchPanel"

            Arrow { control: "previous"; icon: "ui/previous" }
            Arrow { anchors.right: parent.right; control: "next"; icon: "ui/next" }
        }

        Pressable {
            x: 14
            y: down ? -14 : -18
            width: 78
            height: 78
            control: "managerButton"

            Rectangle { anchors { fill: parent; margins: -4 } radius: width / 2; color: Theme.light }

            Group {
                control: "managerState"

                ManagerPortrait { control: "managerIcon"; size: 78 }
            }

            Group {
                control: "assignState"

                Icon { icon: "managers/vacant"; size: 78 }
            }

            Badge { anchors { right: parent.right; margins: -2 } control: "indicatorImage" }
        }

        Column {
            id: cards

            x: 12
            y: header.height + 16
            width: parent.width - 2 * x
            spacing: 16

            Upgradable {
                id: factory

                width: parent.width
                control: "factory"
                titleKey: "cityScreen.factory"
                building: "city/factory"
                weakest: root.weakest
            }

            CityPartCard {
                id: delivery

                width: parent.width
                height: lines.y + lines.height + 10
                control: "delivery"
                titleKey: "cityScreen.delivery"
                weakest: root.weakest

                Row {
                    id: lines

                    readonly property bool single: root.lineCount < 2
                    readonly property real share: (width + spacing) / Math.max(1, root.lineCount) - spacing

                    x: 10
                    y: single ? 10 : 78
                    width: parent.width - 2 * x
                    height: single ? 60 : 96
                    spacing: 6

                    Line { id: cars; control: "cars"; width: lines.share; height: lines.height; alone: lines.single }
                    Line { id: trains; control: "trains"; width: lines.share; height: lines.height; alone: lines.single }
                    Line { id: ships; control: "ships"; width: lines.share; height: lines.height; alone: lines.single }
                }
            }

            Upgradable { id: city; width: parent.width; control: "city"; titleKey: "cityScreen.city"; weakest: root.weakest }
        }
    }
}
