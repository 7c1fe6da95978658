import QtQuick
import "kit"

Dialog {
    title: "titleText"
    closeButton: "closeButton"

    // A factory on the left sends its cargo to the town on the right.
    Item {
        width: parent.width
        height: width * 0.5

        Icon { anchors.fill: parent; icon: "labels/new-route" }

        Rectangle {
            x: (parent.width - width) / 2
            y: 22
            width: 104
            height: 104
            radius: 52
            color: Theme.light
            border { width: 5; color: Theme.gold }

            Icon { anchors.centerIn: parent; control: "icon"; size: 74 }
        }

        Pill { anchors { right: parent.right; top: parent.top; margins: Theme.gap } label: "cityText"; color: Theme.primary; textSize: Theme.small }
    }

    Label { width: parent.width; textKey: "buyFactory.text"; wrap: true; color: Theme.inkSoft }
    Label { width: parent.width; control: "costText"; size: 32 }
    GameButton { anchors.horizontalCenter: parent.horizontalCenter; width: 280; control: "buyButton"; textKey: "label.build"; color: Theme.buy }
}
