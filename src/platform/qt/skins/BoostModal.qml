import QtQuick
import "kit"

// An offered boost: what it does, and the video that starts it.
Dialog {
    title: "titleText"
    color: Theme.video

    Glory {
        anchors.horizontalCenter: parent.horizontalCenter
        size: 190

        Rectangle {
            anchors.centerIn: parent
            width: 140
            height: width
            radius: width / 2
            color: Qt.tint(Theme.light, "#448d63d8")
            border { width: 5; color: Theme.video }

            Icon { anchors.centerIn: parent; control: "icon"; size: 104 }
        }
    }

    Label { width: parent.width; control: "descriptionText"; wrap: true }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        GameButton { width: 196; control: "cancelButton"; textKey: "boost.cancel" }
        VideoButton { width: 224; control: "activateButton"; textKey: "boost.activate" }
    }
}
