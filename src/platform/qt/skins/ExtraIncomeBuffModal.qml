import QtQuick
import "kit"

// Extra income by video: how much time one video adds, and how much is left of the most that can be stored.
Dialog {
    titleKey: "extraIncome.title"
    closeButton: "closeButton"
    color: Theme.video

    Glory {
        anchors.horizontalCenter: parent.horizontalCenter
        size: 190

        Icon { anchors.centerIn: parent; icon: "boosts/extra-income"; size: 140 }
    }

    Label { width: parent.width; control: "descriptionText"; wrap: true }

    Card {
        width: parent.width
        height: 84
        color: Theme.well
        raised: false

        Icon { x: 12; anchors.verticalCenter: parent.verticalCenter; icon: "ui/time-away"; size: 56 }
        Label { x: 80; y: 10; width: parent.width - x - 16; textKey: "extraIncome.timeLeft"; size: Theme.small; color: Theme.inkSoft; align: Text.AlignLeft }
        Label { x: 80; y: 10; width: parent.width - x - 16; control: "valueText"; value: text.replace(/^<.*> /, ""); align: Text.AlignRight }
        Bar { x: 80; y: 48; width: parent.width - x - 16; control: "progressBar"; color: Theme.gold; track: Theme.edge }
    }

    VideoButton { id: watch; anchors.horizontalCenter: parent.horizontalCenter; width: 260; control: "watchButton"; textKey: "extraIncome.watch" }

    Label {
        width: parent.width
        visible: !watch.interactable
        textKey: "extraIncome.full"
        size: Theme.small
        color: Theme.inkSoft
        wrap: true
    }
}
