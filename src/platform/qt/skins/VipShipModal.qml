import QtQuick
import "kit"

Dialog {
    titleKey: "barge.title"
    color: Theme.video

    Glory {
        width: parent.width
        height: 200

        Icon { x: 24; y: 10; icon: "visitors/barge"; size: 180 }
        RewardTile { x: 240; y: 15; width: 160; height: 170; control: "reward" }
    }

    Label { width: parent.width; textKey: "barge.text"; wrap: true }

    Row {
        spacing: Theme.gap

        GameButton { width: 200; control: "skipButton"; textKey: "barge.skip" }
        VideoButton { width: 224; control: "activateButton"; textKey: "visitors.collect" }
    }
}
