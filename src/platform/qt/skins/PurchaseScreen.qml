import QtQuick
import "kit"

// Any of the screens that sell one single purchase.
Dialog {
    title: "titleText"
    closeButton: "closeButton"
    color: "#22a59c"

    Glory {
        anchors.horizontalCenter: parent.horizontalCenter
        size: 260
        effect: "uiParticle"

        Icon { anchors.centerIn: parent; control: "icon"; size: 180 }
    }

    Label { width: parent.width; control: "descriptionText"; size: Theme.large; wrap: true }
    Label { width: parent.width; textKey: "shop.forever"; size: Theme.small; color: Theme.inkSoft }
    ShopPriceButton { anchors.horizontalCenter: parent.horizontalCenter; width: 290; height: 72; textSize: 32; ownedState: "complete" }

    GameButton {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 290
        height: 54
        control: "storeButton"
        icon: "menu/shop"
        textKey: "shop.toShop"
        textSize: Theme.body
    }
}
