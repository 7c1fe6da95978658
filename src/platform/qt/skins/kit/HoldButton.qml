import QtQuick

// An UpgradeButton control: a price that is paid again and again while it is held, or a plaque at the last level.
GameButton {
    id: root

    // Stands before the price, for a currency that has no inline icon.
    property string currency
    readonly property bool atMax: plaque.shown

    color: Theme.buy
    shade: atMax ? Theme.gold : interactable ? color : Theme.disabled
    implicitWidth: 140
    implicitHeight: 60

    Group {
        anchors { fill: parent; leftMargin: 10; rightMargin: 10 }
        control: "defaultState"

        Row {
            anchors.centerIn: parent

            Icon { anchors.verticalCenter: parent.verticalCenter; visible: icon !== ""; icon: root.currency; size: 32 }

            Label {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, root.width - (root.currency ? 52 : 20))
                control: "text"
                size: root.textSize
                color: Theme.light
            }
        }
    }

    Group {
        id: plaque

        anchors { fill: parent; margins: 8 }
        control: "maxState"

        Label { anchors.fill: parent; control: "reasonText"; size: root.textSize; color: Theme.goldInk }
    }
}
