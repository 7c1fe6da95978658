import QtQuick
import "kit"

Sheet {
    title: "pack/nameText"
    color: Theme.warning
    contentHeight: 478

    Icon { width: parent.width; height: 200; control: "backgroundImage" }

    Group {
        anchors.fill: parent
        control: "pack"

        Glory { x: (parent.width - size) / 2 + 20; size: 200; Icon { anchors.centerIn: parent; control: "icon"; size: 164 } }
        ShopOfferMarks { width: parent.width; height: 200 }
        Label { y: 210; width: parent.width; height: 40; control: "descriptionText"; size: 21 }
        ShopRewardRow { y: 258; width: parent.width; tileWidth: 117; tileHeight: 124 }
        ShopOldPrice { x: 40; y: 400; width: 130; height: 66; size: Theme.title; color: Theme.inkSoft }
        ShopPriceButton { x: 190; y: 400; width: 260; height: 72; textSize: 32 }
    }
}
