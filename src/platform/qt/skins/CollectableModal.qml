import QtQuick
import "kit"

Dialog {
    title: "titleText"
    color: Theme.warning

    Glory {
        anchors.horizontalCenter: parent.horizontalCenter
        size: 280

        Icon { anchors.centerIn: parent; control: "icon"; size: 210 }
    }

    Label { width: parent.width; control: "nameText"; size: Theme.huge }
    Label { width: parent.width; control: "buffText"; size: Theme.large; color: Qt.darker(Theme.buy, 1.2) }
    GameButton { anchors.horizontalCenter: parent.horizontalCenter; width: 260; control: "closeButton"; textKey: "collection.ok" }
}
