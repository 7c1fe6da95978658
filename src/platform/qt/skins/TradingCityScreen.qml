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
            width: 123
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

    // A city's first line lies where the other cards have their level and button. The rest share a row below it.
    component Line: Group {
        id: line

        // Its place among the city's lines, and how many those are.
        property int place: 0
        property int total: 1
        readonly property bool first: place === 0
        readonly property bool paired: !first && total > 2

        x: paired && place === 1 ? 10 : parent.width - width - 10
        y: first ? 10 : 86
        width: paired ? parent.width / 2 - 15 : first ? 306 : parent.width - 20
        height: first ? 60 : 52

        Item {
            id: vehicle

            x: line.first || line.paired ? 0 : 6
            y: line.first ? -7 : (line.height - height) / 2 - 2
            width: line.first ? 40 : line.paired ? 44 : 54
            height: width

            Icon { anchors.fill: parent; control: "iconImage"; drained: meter.locked }
        }

        LevelMeter {
            id: meter

            x: line.first || line.paired ? vehicle.width + 3 : 74
            y: line.first ? 0 : 11
            width: button.x - x - (line.paired ? 5 : 12)
            full: button.atMax
            onRaised: newStep => {
                pop.restart()
                if (newStep) stars.play()
            }
        }

        HoldButton {
            id: button

            anchors.right: parent.right
            width: line.paired ? 108 : 128
            height: line.height
            textSize: line.paired ? Theme.body : Theme.large
            control: "upgradeButton"
        }

        StarBurst { id: stars; anchors.centerIn: vehicle }
        Pop { id: pop; target: vehicle }
    }

    component Arrow: RoundButton { y: 11 - faceY; size: 44; color: Qt.tint(Theme.primary, "#40ffffff") }

    Panel {
        id: cityPanel

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -radius }
        width: Theme.column
        height: cards.y + cards.height + 14 + radius
        control: "panel"

        Header { id: header; width: parent.width; closeButton: "closeButton" }

        // The manager's portrait stands up past the top.
        Cover { id: cover; panel: cityPanel; carrier: root; standing: root.shown && root.blocks; above: 22 }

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

            Arrow { x: -faceX; control: "previous"; icon: "ui/previous" }
            Arrow { anchors { right: parent.right; rightMargin: -faceX } control: "next"; icon: "ui/next" }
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
                height: root.lineCount > 1 ? 145 : implicitHeight
                control: "delivery"
                titleKey: "cityScreen.delivery"
                // Short of the first line's vehicle, with a gap.
                titleWidth: width - 306 - 10 - barLeft - 18
                weakest: root.weakest

                Rectangle { x: 10; y: 78; width: parent.width - 2 * x; height: 2; visible: root.lineCount > 1; color: Theme.well }

                Line { id: cars; control: "cars"; total: root.lineCount }
                Line { id: trains; control: "trains"; total: root.lineCount; place: Number(cars.shown) }
                Line { id: ships; control: "ships"; total: root.lineCount; place: cars.shown + trains.shown }
            }

            Upgradable { id: city; width: parent.width; control: "city"; titleKey: "cityScreen.city"; weakest: root.weakest }
        }
    }
}
