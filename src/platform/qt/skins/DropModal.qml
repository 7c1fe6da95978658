import QtQuick
import "kit"

Dialog {
    title: "titleText"

    Label { width: parent.width; control: "countText"; color: Theme.inkSoft; wrap: true }
    ShopRewardRow { width: parent.width; tileWidth: count === 4 ? 200 : 142; tileHeight: 164; spacing: 4; named: true }
    GameButton { anchors.horizontalCenter: parent.horizontalCenter; width: 260; control: "closeButton"; textKey: "shop.ok" }
}
