import QtQuick
import "kit"

Sheet {
    titleKey: "roulette.title"
    color: Theme.video
    contentHeight: 668

    Item {
        id: stand

        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
        width: 492
        height: 500

        Icon { y: 16; icon: "roulette/rim"; size: parent.width }

        Group {
            id: wheel

            x: 32; y: 44
            width: 428; height: 428
            control: "wheel"

            Icon { anchors.fill: parent; icon: "roulette/wheel" }

            Group {
                id: sectors

                anchors.fill: parent
                control: "rewards"

                Repeater {
                    model: sectors.rowModel

                    Item {
                        id: sector

                        anchors.fill: parent
                        rotation: 360 * index / sectors.count

                        Group {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 24
                            width: 76
                            child: index

                            Icon { control: "icon"; size: 76 }
                            // The wheel turns its pictures, but every amount stays upright to be read; nearer the hub
                            // than before, so that one lying across its sector clears the picture.
                            Label { y: 86; width: 76; rotation: -(sector.rotation + wheel.turn); control: "amount"; size: Theme.large + 1 }
                        }
                    }
                }
            }
        }

        Icon { anchors.centerIn: wheel; icon: "roulette/hub"; size: 104 }

        // Each peg between two sectors flicks it as it passes.
        Icon {
            readonly property real pitch: 360 / Math.max(1, sectors.count)
            readonly property real toPeg: Math.abs(((wheel.turn % pitch) + pitch) % pitch - pitch / 2)

            anchors.horizontalCenter: parent.horizontalCenter
            y: -10
            icon: "roulette/pointer"
            size: 76
            turn: -24 * Math.max(0, 1 - toPeg / 7)
        }

        Sparkles { anchors.fill: parent; stars: 7 }
    }

    Item {
        anchors { left: parent.left; right: parent.right; top: stand.bottom; bottom: spin.top; topMargin: 4 }

        Group {
            anchors.fill: parent
            control: "spinState"

            Label { anchors.centerIn: parent; control: "spinCountText"; size: Theme.large }
        }

        Group {
            anchors.fill: parent
            control: "delayState"

            Row {
                anchors.centerIn: parent
                spacing: Theme.gap

                Label { textKey: "roulette.nextSpin"; size: Theme.large; color: Theme.inkSoft }
                Label { width: 110; control: "delayText"; size: Theme.large; align: Text.AlignLeft }
            }
        }
    }

    VideoButton {
        id: spin

        anchors { horizontalCenter: parent.horizontalCenter; bottom: note.top; bottomMargin: 8 }
        width: 300
        height: 72
        control: "spinButton"
        textKey: "roulette.spin"
        textSize: Theme.title

        Badge { anchors { right: parent.right; rightMargin: -24 } y: -22; control: "badgeState"; textKey: "roulette.free" }
    }

    Label { id: note; anchors.bottom: parent.bottom; width: parent.width; textKey: "prize.minutes"; size: Theme.small; color: Theme.inkSoft }
}
