import QtQuick
import "kit"

// The chocolate train crosses a viaduct. Everything moves with the advert's progress, and so stops when that does.
Group {
    id: root

    readonly property real progress: bar.fill
    readonly property color cocoa: "#6e402a"

    function after(start) { return Math.max(0, Math.min(1, (progress - start) * 12)) }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#ffb7cd" }
            GradientStop { position: 0.55; color: "#fff0cf" }
        }
    }

    MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }

    Item {
        id: scenery

        y: root.height / 2 - 150
        width: root.width
        height: 400

        Icon { x: root.width / 2 + 10; y: -50; icon: "effects/rays"; size: 300; turn: root.progress * 60 }
        Rectangle { x: root.width / 2 + 110; y: 50; width: 100; height: 100; radius: 50; color: Theme.gold }

        Repeater {
            model: Math.ceil(root.width / 540) + 1

            Icon { x: index * 539 - root.progress * 160; width: 540; height: 400; icon: "advert/hills" }
        }

        Repeater {
            model: Math.ceil(root.width / 180) + 2

            Icon { x: index * 179 - root.progress * 1100 % 179; y: 260; width: 180; height: 140; icon: "advert/viaduct" }
        }

        Icon {
            id: train

            x: root.width / 2 - 310 + root.progress * 100
            y: 113 + Math.sin(root.progress * 120)
            width: 460
            height: 150
            icon: "advert/train"
        }

        Repeater {
            model: 6

            Rectangle {
                readonly property real age: (root.progress * 4 + index / 6) % 1

                x: train.x + 396 - age * 190 - width / 2
                y: train.y + 16 - Math.sqrt(age) * 70 - width / 2
                width: 20 + age * 50
                height: width
                radius: width / 2
                opacity: 1 - age * age
            }
        }
    }

    Rectangle { anchors { left: parent.left; right: parent.right; top: scenery.bottom; topMargin: -2; bottom: parent.bottom } color: root.cocoa }

    Column {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: scenery.top; bottomMargin: 50 }
        width: Theme.column - 2 * Theme.margin
        spacing: 8

        Label { width: parent.width; textKey: "advert.brand"; size: 60; color: root.cocoa; turn: -3 }
        Label { width: parent.width; textKey: "advert.slogan"; size: Theme.large; color: "#b93439"; alpha: root.after(0.1) }
    }

    Label {
        anchors { horizontalCenter: parent.horizontalCenter; top: scenery.bottom; topMargin: Theme.margin }
        width: Theme.column
        textKey: "advert.promise"
        size: Theme.title
        color: "#ffd0a3"
        wrap: true
        alpha: root.after(0.3)
    }

    Badge { x: Theme.margin; y: 30; textKey: "advert.mark"; color: root.cocoa }
    RoundButton { x: root.width - Theme.margin - size - faceX; y: Theme.margin - faceY; control: "closeButton"; color: root.cocoa; icon: "ui/close" }

    Item {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
        width: Theme.column - 2 * Theme.margin
        height: 52

        Label { width: bar.width; textKey: "advert.wait"; size: Theme.small; color: Theme.light; align: Text.AlignLeft }
        Bar { id: bar; y: 28; width: parent.width - 64; height: 18; control: "progressBar"; color: Theme.gold; track: "#4a2a1b" }

        Card {
            anchors.right: parent.right
            width: 52; height: 52; radius: 26
            color: Theme.gold
            raised: false

            Label { anchors.fill: parent; control: "secondsText"; size: Theme.title; color: root.cocoa }
        }
    }
}
