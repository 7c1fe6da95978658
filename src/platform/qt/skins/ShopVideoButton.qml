import QtQuick
import "kit"

// A VideoCooldownView: the button, or the time until it is back.
Group {
    control: "video"

    VideoButton { anchors.fill: parent; control: "watchButton"; textKey: "shop.free"; textSize: Theme.body }

    Card {
        anchors.fill: parent
        control: "disableButtonState"
        color: Theme.disabled
        raised: false

        Icon { x: parent.width / 2 - 50; anchors.verticalCenter: parent.verticalCenter; icon: "shop/clock"; size: 26 }
        Label { x: parent.width / 2 - 16; width: 70; height: parent.height; control: "delayText"; size: 21; align: Text.AlignLeft }
    }
}
