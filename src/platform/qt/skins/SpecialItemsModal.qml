import QtQuick
import "kit"

Dialog {
    title: "titleText"

    Group {
        id: list

        width: parent.width
        height: rows.height
        control: "rewards"

        Column {
            id: rows

            spacing: Theme.gap

            Repeater {
                model: list.rowModel

                Card {
                    child: index
                    width: list.width
                    height: 104

                    Icon { x: 12; y: 14; control: "icon"; size: 76 }
                    Label { x: 102; y: 12; width: 310 - amount.width; height: 30; control: "nameText"; align: Text.AlignLeft }
                    Label { id: amount; x: parent.width - width - 14; y: 12; height: 30; control: "amount"; size: Theme.large; color: Theme.primary }
                    Label { x: 102; y: 46; width: 320; control: "descriptionText"; size: Theme.small; color: Theme.inkSoft; align: Text.AlignLeft; wrap: true }
                }
            }
        }
    }

    GameButton { anchors.horizontalCenter: parent.horizontalCenter; width: 260; control: "closeButton"; textKey: "shop.ok" }
}
