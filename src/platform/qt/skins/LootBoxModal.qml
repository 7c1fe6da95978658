import QtQuick
import "kit"

Dialog {
    title: "titleText"
    color: Theme.warning

    Glory {
        anchors.horizontalCenter: parent.horizontalCenter
        size: 230

        Icon { anchors.centerIn: parent; control: "icon"; size: 160 }
    }

    ShopRewardRow { width: parent.width; tileWidth: 142; tileHeight: 164; spacing: 4; named: true }
    GameButton { anchors.horizontalCenter: parent.horizontalCenter; width: 260; control: "closeButton"; textKey: "singleReward.collect" }
}
