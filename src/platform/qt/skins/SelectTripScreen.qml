import QtQuick
import "kit"

// The offers, two by two. A tap on one chooses who goes.
Dialog {
    id: root

    titleKey: "trips.select.title"
    closeButton: "backButton"
    color: Theme.primary

    Label { width: parent.width; textKey: "trips.select.about"; size: Theme.small; color: Theme.inkSoft; wrap: true }

    Group {
        id: offers

        readonly property real share: (width - Theme.gap) / 2

        width: parent.width
        height: grid.height + 14
        control: "trips"

        Grid {
            id: grid

            y: 14
            columns: 2
            spacing: Theme.gap
            rowSpacing: Theme.gap + 14

            Repeater {
                model: offers.rowModel

                Pressable {
                    id: slot

                    width: offers.share
                    height: 242
                    child: index
                    scale: down ? 0.97 : 1

                    Behavior on scale { NumberAnimation { duration: Theme.quick } }

                    TripCard { anchors.fill: parent }
                }
            }
        }
    }

    GameButton {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 340
        height: 66
        control: "generateButton"
        label: "costText"
        textSize: Theme.body
    }
}
