import QtQuick
import "kit"

// The rewards of a trip, one after another.
Dialog {
    titleKey: "trips.reward.title"
    backdrop: ""
    color: Theme.warning

    Glory {
        anchors.horizontalCenter: parent.horizontalCenter
        size: 280

        RewardTile {
            anchors.centerIn: parent
            width: 170
            height: 200
            control: "reward"
            named: true
        }
    }

    Item {
        width: parent.width
        height: 70

        Group {
            anchors.fill: parent
            control: "nextCollectState"

            GameButton { anchors.horizontalCenter: parent.horizontalCenter; width: 260; height: 70; control: "nextButton"; textKey: "trips.reward.next" }
        }

        Group {
            anchors.fill: parent
            control: "finishState"

            GameButton { anchors.horizontalCenter: parent.horizontalCenter; width: 260; height: 70; control: "finishButton"; textKey: "trips.reward.finish"; color: Theme.buy }
        }
    }
}
