import QtQuick
import "kit"

// Any of the reward views, at any size. Set `named` for the big ones, which have a name.
Card {
    id: root

    property bool named: false

    implicitWidth: named ? 136 : 104
    implicitHeight: named ? 160 : 116

    Column {
        id: captions

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
        width: parent.width - Theme.gap

        Label {
            width: parent.width
            height: value ? implicitHeight : 0
            control: "amount"
            size: root.height < 100 ? Theme.body : Theme.large
        }

        Label {
            width: parent.width
            height: root.named ? 40 : 0
            control: root.named ? "nameText" : ""
            size: Theme.small - 2
            color: Theme.inkSoft
            wrap: true
        }
    }

    Icon {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: captions.top; margins: 10; bottomMargin: 0 }
        control: "icon"
    }
}
