import QtQuick
import "kit"

Group {
    Group {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
        width: Theme.column - 32
        height: 216
        control: "panel"

        Panel {
            anchors.fill: parent
            control: "selection"

            Card {
                x: 16; y: 16
                width: 120; height: 108
                color: "#d9effc"
                raised: false

                Icon { anchors.centerIn: parent; control: "icon"; size: 100 }
            }

            Label { x: 152; y: 30; width: parent.width - x - 72; control: "nameText"; size: Theme.title; align: Text.AlignLeft }

            Label {
                x: 152; y: 78
                width: parent.width - x - 16
                control: "buffText"
                color: Qt.darker(Theme.buy, 1.2)
                align: Text.AlignLeft
            }

            RoundButton { x: parent.width - 14 - size - faceX; y: 14 - faceY; control: "closeButton"; size: 46; color: Theme.danger; icon: "ui/close" }

            Row {
                x: 16; y: 138
                spacing: Theme.gap

                GameButton { width: 232; control: "removeButton"; textKey: "builder.remove"; icon: "builder/remove"; color: Theme.danger }
                GameButton { width: 232; control: "moveButton"; textKey: "builder.move"; icon: "builder/move" }
            }
        }

        Card {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 64
            control: "hint"
            color: Theme.glass
            raised: false

            Icon { x: 16; anchors.verticalCenter: parent.verticalCenter; icon: "builder/move"; size: 34 }
            Label { anchors { fill: parent; leftMargin: 62; rightMargin: 16 } textKey: "builder.hint"; color: Theme.light }
        }
    }
}
