import QtQuick
import "kit"

Group {
    component Balance: Item {
        property alias icon: picture.icon
        property alias label: figure.control

        width: 116
        height: 46

        Rectangle { anchors { fill: parent; leftMargin: 14; margins: 3 } radius: height / 2; color: Theme.glass }
        Icon { id: picture; anchors.verticalCenter: parent.verticalCenter; size: 42 }
        Label { id: figure; anchors { fill: parent; leftMargin: 44; rightMargin: 12 } size: 21; color: Theme.light }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        spacing: 8

        Pressable {
            id: wallet

            width: 212
            height: 62
            control: "incomeButton"

            Card { anchors { fill: parent; leftMargin: 20 } color: wallet.down ? Theme.well : Theme.panel; radius: 22 }

            Icon {
                id: coin

                anchors.verticalCenter: parent.verticalCenter
                icon: "currency/money"
                size: 60
                Component.onCompleted: Theme.wallet = coin
            }

            Label { x: 68; y: 5; width: 102; height: 32; control: "moneyText"; size: 28; align: Text.AlignLeft }

            Label {
                x: 68; y: 36; width: 102; height: 20
                control: "incomeText"
                size: Theme.small
                color: Qt.darker(Theme.buy, 1.25)
                align: Text.AlignLeft
            }

            Icon { anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter } icon: "menu/income"; size: 30 }
        }

        Balance { y: 8; icon: "currency/diamond"; label: "diamondsText" }
        Balance { y: 8; icon: "currency/research"; label: "researchPointsText" }
        // As wide as it is drawn, so that the bar keeps its place; its touch reaches past that.
        RoundButton { width: size; y: 4 - faceY; control: "settingsButton"; icon: "menu/settings"; size: 50 }
    }
}
