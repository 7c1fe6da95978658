import QtQuick
import "kit"

// A ValueProgressBar: the level, on a bar that fills towards the next quality step and its reward.
Group {
    id: root

    property bool full: false
    readonly property bool locked: lock.shown
    property int level: 0
    property real share: 0

    // A level has been bought; `newStep` when it begins a quality step.
    signal raised(bool newStep)

    // Only after both the level and the bar have come in from the game.
    function notice() {
        const reached = Number(number.text) || 0
        if (reached === level + 1 && reached > 1) {
            pop.restart()
            raised(bar.fill < share)
        }
        level = reached
        share = bar.fill
    }

    control: "level"
    implicitWidth: 120
    implicitHeight: 26

    Group { id: lock; control: "lockState" }

    Bar {
        id: bar

        anchors.fill: parent
        control: "progressBar"
        color: Theme.gold
        value: root.full ? 1 : fill
    }

    Row {
        id: caption

        anchors.centerIn: parent
        spacing: 4

        Label { visible: !root.locked; textKey: "upgrade.level"; size: Theme.small; color: Theme.goldInk }

        Label {
            id: number

            width: Math.min(implicitWidth, root.width - Theme.gap)
            control: "progressValueText"
            size: Theme.small
            color: root.locked ? Theme.inkSoft : Theme.goldInk
            onTextChanged: Qt.callLater(root.notice)
        }
    }

    Group {
        anchors { horizontalCenter: parent.right; horizontalCenterOffset: -6; verticalCenter: parent.verticalCenter }
        control: "qualityRewardState"

        Icon { anchors.centerIn: parent; control: "icon"; size: 32 }
    }

    Pop { id: pop; target: caption; peak: 1.25 }
}
