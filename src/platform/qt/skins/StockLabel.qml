import QtQuick
import "kit"

// The cargo in stock at a factory or a town. A tap on it opens the city's screen.
Group {
    x: -width / 2
    width: 136
    height: 44
    control: "unlockState"

    Pressable {
        id: button

        anchors.fill: parent
        control: "cityButton"

        Item {
            anchors.fill: parent
            scale: button.down ? 0.94 : 1

            Card { anchors.fill: parent; radius: height / 2; color: Theme.panel }
            Icon { x: 6; anchors.verticalCenter: parent.verticalCenter; control: "cargoIcon"; size: 34 }
            Label { x: 43; y: 5; width: 54; height: 22; control: "capacityText"; size: 18 }
            Bar { x: 43; y: 28; width: 54; height: 9; control: "progressFill"; color: Theme.warning; track: Theme.edge }
            Icon { anchors { right: parent.right; rightMargin: 7; verticalCenter: parent.verticalCenter } icon: "labels/upgrade"; size: 28 }
        }
    }
}
