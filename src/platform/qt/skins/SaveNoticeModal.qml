import QtQuick
import "kit"

Dialog {
    title: "titleText"
    color: Theme.warning

    Icon { anchors.horizontalCenter: parent.horizontalCenter; icon: "app"; size: 120 }
    Label { width: parent.width; control: "messageText"; wrap: true }
    GameButton { anchors.horizontalCenter: parent.horizontalCenter; width: 200; control: "okButton"; textKey: "saveNotice.ok" }
}
