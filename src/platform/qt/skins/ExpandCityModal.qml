import QtQuick
import "kit"

Dialog {
    title: "titleText"
    closeButton: "closeButton"

    Icon { anchors.horizontalCenter: parent.horizontalCenter; control: "expandIcon"; size: 220 }

    Group {
        width: parent.width
        height: offer.height
        control: "slots"

        Column {
            id: offer

            width: parent.width
            spacing: Theme.gap

            Label { width: parent.width; control: "expandText"; size: Theme.huge }
            Label { width: parent.width; textKey: "expand.text"; color: Theme.inkSoft; wrap: true }
        }
    }

    Label { width: parent.width; height: 64; control: "maxText"; expects: ""; textKey: "expand.max"; size: Theme.title }
    GameButton { anchors.horizontalCenter: parent.horizontalCenter; width: 260; control: "buyButton"; label: "costText"; color: Theme.buy }
}
