import QtQuick
import "kit"

// A TripView: the landmark, the look of an ordinary or a rare trip, the basic reward, the time and the manager.
// `wide` lays it out in a row; `running` shows how far the trip has got. An offer, which is neither, lays its reward
// across the card, so that a long amount has the card's whole width. Its other children lie on it.
Group {
    id: root

    default property alias content: extras.data
    property bool wide: false
    property bool running: false

    readonly property real pad: 10
    readonly property bool offer: !wide && !running
    readonly property real picture: wide ? height - 2 * pad : Math.min(width - 60, height * (offer ? 0.36 : 0.42))
    // Beside the reward: the time, with the bar and the portrait of a running trip.
    readonly property real timeRoom: 120

    Card {
        anchors.fill: parent
        outline: rare.shown ? "#e9b43a" : Theme.edge
    }

    Group {
        anchors { fill: parent; margins: 2 }
        control: "sampleBackgroundState"

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius - 2
            gradient: Gradient {
                GradientStop { position: 0; color: "#d8ecfc" }
                GradientStop { position: 0.7; color: Theme.card }
            }
        }
    }

    Group {
        id: rare

        anchors { fill: parent; margins: 2 }
        control: "rareBackgroundState"

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius - 2
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.lightGold }
                GradientStop { position: 0.7; color: "#fffaf0" }
            }
        }
    }

    Item {
        id: landmark

        x: root.wide ? root.pad : (root.width - width) / 2
        y: root.wide ? root.pad : 22
        width: root.picture
        height: root.picture

        Icon { anchors.fill: parent; control: "icon" }
    }

    Group {
        x: root.wide ? landmark.width - 16 : 8
        y: 8
        control: "sampleIconState"

        Icon { icon: "menu/trips"; size: 30 }
    }

    Group {
        x: root.wide ? landmark.width - 16 : 8
        y: 8
        control: "rareIconState"

        Icon { icon: "ui/star"; size: 30 }
    }

    Badge {
        anchors.horizontalCenter: root.wide ? undefined : parent.horizontalCenter
        x: root.wide ? info.x : 0
        y: root.wide ? root.pad : -13
        control: "sampleLabelState"
        textKey: "trips.simple"
        color: Theme.primary
    }

    Badge {
        anchors.horizontalCenter: root.wide ? undefined : parent.horizontalCenter
        x: root.wide ? info.x : 0
        y: root.wide ? root.pad : -13
        control: "rareLabelState"
        textKey: "trips.rare"
        color: Theme.warning
    }

    Item {
        id: info

        x: root.wide ? landmark.x + landmark.width + Theme.gap : root.pad
        y: root.wide ? root.pad + 34 : landmark.y + landmark.height + 4
        width: root.wide ? root.width - x - reward.width - 2 * root.pad : root.width - 2 * root.pad
        height: root.wide ? root.height - y - root.pad : 30

        Label {
            width: parent.width
            height: 30
            control: "nameText"
            size: Theme.large
            align: root.wide ? Text.AlignLeft : Text.AlignHCenter
        }
    }

    // An amount that needs more room takes it from the name or the time, as far as they can spare it.
    RewardTile {
        id: reward

        x: root.wide ? root.width - width - root.pad : root.pad
        y: root.wide ? (root.height - height) / 2
            : root.offer ? root.height - height - root.pad : info.y + info.height + 6
        width: root.offer ? root.width - 2 * root.pad
            : root.wide ? Math.min(Math.max(92, needs), 140)
            : Math.min(Math.max(100, needs), root.width - 2 * root.pad - 8 - root.timeRoom)
        height: root.wide ? root.height - 2 * root.pad : root.offer ? 58 : root.height - y - root.pad
        control: "basicReward"
        color: "#fbf6ea"
        raised: false
        across: root.offer
        amountSize: root.wide ? Theme.body : Theme.large
    }

    Item {
        id: time

        x: root.wide ? info.x : root.offer ? (root.width - times.width) / 2 : reward.x + reward.width + 8
        y: root.wide ? root.height - height - root.pad : root.offer ? info.y + info.height : reward.y + 4
        width: root.wide ? info.width : root.offer ? times.width : root.width - x - root.pad
        height: root.running ? 58 : 30

        Row {
            id: times

            spacing: 4

            Icon { icon: "ui/time-away"; size: 28 }
            Label { height: 28; control: "timerText"; size: Theme.body; align: Text.AlignLeft }
        }

        Bar {
            y: 34
            width: parent.width
            height: 20
            visible: root.running
            control: "progressFill"
            color: Theme.primary

            Behavior on value { NumberAnimation { duration: Theme.quick } }
        }
    }

    Item {
        anchors { top: time.bottom; topMargin: 4; left: time.left; right: time.right; bottom: reward.bottom }

        ManagerPortrait {
            anchors { left: parent.left; bottom: parent.bottom }
            control: "managerIconView"
            size: Math.min(parent.height, 64)
        }
    }

    Item { id: extras; anchors.fill: parent }
}
