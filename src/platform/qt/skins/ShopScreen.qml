import QtQuick
import "kit"

Sheet {
    id: root

    component ShopTab: Tab {
        width: (tabs.width - 2 * tabs.spacing) / 3
        selected: mark.shown

        Group { id: mark; control: "selectState" }
    }

    component Section: Group {
        id: section

        default property alias content: flow.data
        property alias textKey: heading.textKey
        property color color
        property real leastHeight: 0

        width: parent.width
        height: Math.max(leastHeight, flow.y + flow.height + 6)

        Rectangle { y: 18; width: parent.width; height: 4; radius: 2; color: Theme.edge }
        Rectangle { anchors.centerIn: heading; width: heading.width + 44; height: 36; radius: 18; color: section.color }
        Label { id: heading; anchors.horizontalCenter: parent.horizontalCenter; y: 2; height: 36; color: Theme.light }
        Flow { id: flow; y: 48; width: parent.width; spacing: Theme.gap }
    }

    component Offer: Card {
        width: parent.width
        height: contents.shown ? 304 : 200
        color: Theme.lightGold
        outline: Theme.gold

        Icon { width: parent.width; height: 200; control: "capImage" }
        Icon { x: 36; y: 24; control: "icon"; size: 128 }
        Label { x: 190; y: 14; width: 242; height: 36; control: "nameText"; size: 26; color: Theme.light; align: Text.AlignLeft }
        Label { x: 190; y: 58; width: 284; control: "descriptionText"; size: 17; color: Theme.light; align: Text.AlignLeft; wrap: true }
        ShopOfferMarks { width: parent.width; height: 200 }
        Rectangle { x: 226; y: 142; width: 130; height: 38; radius: 19; color: Theme.light }
        ShopOldPrice { x: 236; y: 142; width: 86; height: 38; color: Theme.inkSoft }
        ShopPriceButton { x: 330; y: 134 }
        ShopRewardRow { id: contents; y: 208; width: parent.width; tileWidth: 112; tileHeight: 86 }
    }

    component Pack: Card {
        width: parent.width
        height: 176

        Glory { x: 4; y: 12; size: 150; Icon { anchors.centerIn: parent; control: "icon"; size: 128 } }
        Label { x: 160; y: 12; width: 180; height: 52; control: "nameText"; size: 21; align: Text.AlignLeft }
        ShopPriceButton { x: 350; y: 12; width: 130 }
        ShopRewardRow { x: 156; y: 78; width: 328; tileWidth: 76; tileHeight: 84; spacing: 6 }
    }

    // A pack of one currency. Its children are its button.
    component Tile: Card {
        default property alias button: foot.data
        property int across: 3

        width: (parent.width - (across - 1) * Theme.gap) / across
        height: 224

        Label { x: 6; y: 4; width: parent.width - 12; height: 52; control: "nameText"; wrap: true; color: Theme.inkSoft }
        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 56; control: "icon"; size: 70 }

        Group {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 128
            width: 34 + amount.width
            height: 30
            control: "reward"

            Icon { control: "icon"; size: 30 }
            Label { id: amount; x: 34; width: Math.min(implicitWidth, 106); height: 30; control: "amount"; size: Theme.large }
        }

        Item { id: foot; x: 8; y: 162; width: parent.width - 16; height: 54 }
    }

    component MoneyTile: Tile {
        color: "#fff6d6"
        outline: "#f3d57e"

        GameButton { anchors.fill: parent; control: "buyButton"; label: "costText"; color: Theme.buy }
        CoinBurst { x: parent.width / 2; y: -80; control: "coins" }
    }

    component DiamondTile: Tile {
        color: "#e6f6ff"
        outline: "#a9d9f5"
    }

    component Briefcase: Card {
        id: briefcase

        property string icon

        width: (parent.width - Theme.gap) / 2
        height: 256

        Label { x: 12; y: 10; width: parent.width - 24; height: 28; control: "titleText" }
        Glory { anchors.centerIn: picture; visible: owned.shown; size: 170 }
        Icon { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 44; icon: briefcase.icon; size: 132 }
        Badge { id: owned; x: 160; y: 142; control: "amount"; label: "amountText"; textSize: Theme.large }
        RoundButton { x: Math.max(0, 10 - faceX); y: 44 - faceY; control: "infoButton"; icon: "shop/info"; size: 34; color: Theme.warning }

        Item {
            x: 12; y: 188
            width: parent.width - 24
            height: 58

            GameButton { anchors.fill: parent; control: "openButton"; textKey: "shop.open" }

            Group {
                anchors.fill: parent
                control: "empty"

                GameButton { anchors.fill: parent; control: "buyButton"; label: "costText"; color: Theme.buy }
                ShopVideoButton { anchors.fill: parent }
            }
        }
    }

    component Single: Card {
        width: parent.width
        height: 124

        Icon { x: 10; y: 12; control: "icon"; size: 100 }
        Label { x: 122; y: 12; width: 350; height: 30; control: "nameText"; size: 21; align: Text.AlignLeft }
        Label { x: 122; y: 46; width: 216; control: "descriptionText"; size: Theme.small; color: Theme.inkSoft; align: Text.AlignLeft; wrap: true }
        ShopPriceButton { x: 346; y: 54; width: 134 }
    }

    titleKey: "shop.title"

    // In two rows, so that each name has the room to be read in full.
    Grid {
        id: tabs

        width: parent.width
        columns: 3
        spacing: 6

        ShopTab { control: "tabs/special"; icon: "menu/offer"; textKey: "shop.tab.special" }
        ShopTab { control: "tabs/packs"; icon: "shop/pack-beginners"; textKey: "shop.tab.packs" }
        ShopTab { control: "tabs/diamonds"; icon: "currency/diamond"; textKey: "reward.diamonds" }
        ShopTab { control: "tabs/money"; icon: "currency/money"; textKey: "reward.money" }
        ShopTab { control: "tabs/briefcases"; icon: "rewards/briefcase"; textKey: "shop.tab.briefcases" }
        ShopTab { control: "tabs/managers"; icon: "shop/director"; textKey: "shop.tab.managers" }
    }

    Scroller {
        id: list

        anchors { fill: parent; topMargin: tabs.height + 8 }
        control: "scrollRect"

        Section {
            control: "special"; textKey: "shop.section.special"; color: Theme.danger

            Offer { control: "premium" }
            Offer { control: "single" }
        }

        Section {
            control: "packs"; textKey: "shop.tab.packs"; color: Theme.buy

            Pack { control: "beginners"; color: "#e8f8e0"; outline: "#b5e0a2" }
            Pack { control: "advanced"; color: "#f1e9ff"; outline: "#cdb4f5" }
        }

        Section {
            control: "diamonds"; textKey: "reward.diamonds"; color: Theme.primary

            DiamondTile { control: "gift"; ShopVideoButton { anchors.fill: parent } }

            Repeater {
                model: 5

                DiamondTile { control: "pack" + (index + 1); ShopPriceButton { anchors.fill: parent } }
            }
        }

        Section {
            control: "money"; textKey: "reward.money"; color: Theme.warning

            Repeater { model: 5; MoneyTile { control: "pack" + (index + 1); across: index < 3 ? 3 : 2 } }
        }

        Section {
            control: "briefcases"; textKey: "shop.section.briefcases"; color: "#b9682f"

            Briefcase { control: "lootBox"; icon: "rewards/briefcase" }
            Briefcase { control: "lootBoxPremium"; icon: "rewards/briefcase-premium"; color: "#f1e9ff"; outline: "#cdb4f5" }
        }

        // Tall enough to be scrolled to the top, where its tab takes the highlight.
        Section {
            control: "managers"; textKey: "shop.section.managers"; color: "#22a59c"
            leastHeight: list.height

            Single { control: "extraIncome" }
            Single { control: "extraOffline" }
            Single { control: "noAds" }
            Single { control: "combo"; color: "#fff3c9"; outline: Theme.gold }
        }
    }
}
