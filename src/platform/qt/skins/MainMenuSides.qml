import QtQuick
import "kit"

// What is free stands on the left, and what is for sale on the right.
Group {
    Group {
        anchors { fill: parent; margins: 8; topMargin: Theme.topBar + Theme.gap; bottomMargin: Theme.bottomBar + Theme.gap }
        control: "sideButtons"

        Column {
            spacing: Theme.gap

            SideButton {
                id: questButton

                control: "questButton"; icon: ""

                Group { width: questButton.size; height: width; control: "default"; Icon { anchors.centerIn: parent; icon: "menu/quests"; size: questButton.size * 0.76 } }

                Group {
                    width: questButton.size; height: width
                    control: "complete"

                    Icon { anchors.centerIn: parent; icon: "menu/quests"; size: questButton.size * 0.76 }
                    Icon { x: parent.width - 22; y: -6; icon: "menu/done"; size: 28 }
                }
            }

            SideButton { control: "dailyPackButton"; icon: "menu/daily" }

            SideButton {
                control: "rouletteButton"; icon: "menu/roulette"

                Badge { anchors.right: parent.right; anchors.rightMargin: -4; y: -2; control: "indicator" }
            }

            SideButton { control: "extraIncomeAdButton"; icon: "menu/income-video"; color: Theme.video }

            SideButton { control: "cruiseShipButton"; icon: "menu/cruise"; color: Theme.video }

            SideButton { control: "bargaIcon"; icon: "visitors/barge"; color: Theme.video }
        }

        Column {
            anchors.right: parent.right
            spacing: 8

            SideButton { anchors.right: parent.right; control: "specialOfferButton"; icon: "menu/offer"; color: Theme.gold }
            SideButton { anchors.right: parent.right; control: "extraIncomeButton"; icon: "rewards/extra-income"; size: 48 }
            SideButton { anchors.right: parent.right; control: "extraOfflineButton"; icon: "rewards/extra-offline"; size: 48 }
            SideButton { anchors.right: parent.right; control: "noAdsButton"; icon: "rewards/no-ads"; size: 48 }
            SideButton { anchors.right: parent.right; control: "crossPromoButton"; icon: "menu/promo"; size: 48 }
        }
    }
}
