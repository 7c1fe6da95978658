import QtQuick
import "kit"

Dialog {
    titleKey: "review.title"
    closeButton: "closeButton"
    color: Theme.warning

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6

        Repeater {
            model: 5

            Icon { icon: "ui/star"; size: 52 }
        }
    }

    Label { width: parent.width; textKey: "review.text"; wrap: true }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        GameButton { width: 150; control: "laterButton"; textKey: "review.later"; color: Theme.disabled }
        GameButton { width: 250; control: "reviewButton"; textKey: "review.rate"; color: Theme.buy }
    }
}
