import QtQuick
import "kit"

Group {
    component BarButton: Pressable {
        id: button

        property alias icon: picture.icon
        property alias textKey: caption.textKey
        property bool hasIndicator: false
        readonly property bool selected: background.tint.a > 0

        width: (bar.width - 16) / 5
        height: bar.height

        Group {
            id: background

            anchors { fill: parent; margins: 2; topMargin: -8; bottomMargin: 6 }
            control: "bgImage"

            Card {
                anchors.fill: parent
                opacity: background.tint.a
                color: Qt.alpha(background.tint, 1)
                outline: Qt.darker(color, 1.15)

                Behavior on opacity { NumberAnimation { duration: Theme.quick } }
            }
        }

        Item {
            width: parent.width
            height: 62
            y: button.selected ? -6 : 1
            scale: button.down ? 0.9 : button.selected ? 1.12 : 1

            Behavior on y { NumberAnimation { duration: Theme.quick } }
            Behavior on scale { NumberAnimation { duration: Theme.quick } }

            Icon { id: picture; anchors.centerIn: parent; control: "icon"; size: 52; drained: !button.interactable }
            Icon { anchors.centerIn: parent; anchors.verticalCenterOffset: 8; control: "lockImage"; size: 32 }
        }

        Label {
            id: caption

            x: 6; y: 58
            width: parent.width - 12
            size: Theme.small
            color: button.interactable ? Theme.ink : Theme.disabled
        }

        Badge { x: parent.width - 32; y: 4; visible: shown && button.hasIndicator; control: button.hasIndicator ? "indicator" : "" }
    }

    component Counter: Pill {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -16 }
        control: "value"
    }

    Panel {
        id: bar

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
        width: Theme.column - 16
        height: Theme.bottomBar - 12

        Row {
            x: 8

            BarButton { control: "cityBuilderButton"; icon: "menu/builder"; textKey: "menu.builder"; hasIndicator: true }
            BarButton { control: "researchButton"; icon: "menu/research"; textKey: "menu.research" }

            BarButton {
                control: "businessTripButton"; icon: "menu/trips"; textKey: "menu.trips"; hasIndicator: true

                Counter {
                    label: "timerText"

                    Icon { x: parent.width - 10; y: -2; control: "completed"; expects: ""; icon: "menu/done"; size: 28 }
                }
            }

            BarButton {
                control: "specialProjectButton"; icon: "menu/project"; textKey: "menu.project"

                Counter { label: "valueText"; icon: "currency/project" }
            }

            BarButton { control: "shopButton"; icon: "menu/shop"; textKey: "menu.shop"; hasIndicator: true }
        }
    }
}
