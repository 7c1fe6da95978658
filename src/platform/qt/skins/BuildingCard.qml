import QtQuick
import "kit"

// What the catalogue's cards share: the building on a patch of sky, the cells that it takes, and its name and buff.
Card {
    id: root

    property color sky: "#d9effc"
    readonly property alias stage: stage
    readonly property bool locked: picture.tint.a < 1
    // The left edge and the width of the room beside the picture.
    readonly property real side: stage.x + stage.width + Theme.gap
    readonly property real room: width - side - Theme.gap

    width: parent.width
    height: 128

    Rectangle {
        id: stage

        x: 7; y: 7
        width: 136
        height: root.height - 14
        radius: Theme.radius - 5
        color: root.locked ? Theme.well : root.sky

        Icon { id: picture; anchors.centerIn: parent; z: 1; control: "icon"; size: Math.min(parent.height, parent.width) - 10; drained: root.locked }
    }

    Label {
        x: root.side; y: 11
        width: root.room - cells.width - 8
        control: "nameText"
        size: Theme.large
        align: Text.AlignLeft
    }

    Label {
        x: root.side; y: 42
        width: root.room
        control: "buffText"
        size: Theme.small
        color: root.locked ? Theme.inkSoft : Qt.darker(Theme.buy, 1.2)
        align: Text.AlignLeft
    }

    Row {
        id: cells

        anchors { right: parent.right; rightMargin: Theme.gap + 2; top: parent.top; topMargin: 10 }
        spacing: 4

        Icon { icon: "builder/cell"; size: 28 }
        Label { anchors.verticalCenter: parent.verticalCenter; control: "cellsCountText"; color: Theme.inkSoft }
    }
}
