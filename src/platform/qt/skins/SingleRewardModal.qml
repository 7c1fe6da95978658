import QtQuick
import "kit"

Dialog {
    titleKey: "singleReward.title"
    color: Theme.warning

    Glory {
        anchors.horizontalCenter: parent.horizontalCenter
        size: 270

        Icon { anchors.centerIn: parent; control: "iconImage"; size: 160 }
    }

    // The name, and below it the amount.
    Group {
        id: description

        readonly property var lines: text.split("<br>")

        width: parent.width
        height: captions.height
        control: "descriptionText"

        Column {
            id: captions

            Label { width: description.width; value: description.lines[0]; size: Theme.large; color: Theme.inkSoft }
            Label { width: description.width; visible: value !== ""; value: description.lines[1] || ""; size: 56 }
        }
    }

    GameButton {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 260
        control: "collectButton"
        textKey: "singleReward.collect"
    }
}
