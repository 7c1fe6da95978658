import QtQuick
import "kit"

// The hub: a way to choose a trip, or the trip under way with its rewards.
Sheet {
    id: root

    titleKey: "trips.title"
    color: Theme.primary
    // The trip under way needs the room; the way to choose one only what it holds.
    contentHeight: choosing.shown ? choosing.y + choosing.height : 560

    Label { id: about; width: parent.width; textKey: "trips.about"; size: Theme.small; color: Theme.inkSoft; wrap: true }

    Group {
        id: choosing

        anchors { top: about.bottom; topMargin: Theme.gap }
        width: parent.width
        height: idle.y + idle.height + 2 * Theme.gap + 70 + Theme.margin
        control: "selectTripState"

        Card {
            anchors.fill: parent
            color: Theme.well
            raised: false

            Icon { id: suitcase; anchors.horizontalCenter: parent.horizontalCenter; y: 40; icon: "trips/suitcase"; size: 200 }

            Label {
                id: idle

                anchors { top: suitcase.bottom; topMargin: Theme.gap }
                x: Theme.margin
                width: parent.width - 2 * x
                textKey: "trips.idle"
                color: Theme.inkSoft
                wrap: true
            }

            GameButton {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
                width: 300
                height: 70
                control: "selectTripButton"
                textKey: "trips.choose"
                color: Theme.buy
            }
        }
    }

    TripCard {
        id: trip

        anchors { top: about.bottom; topMargin: Theme.gap + 14 }
        x: (parent.width - width) / 2
        width: 300
        height: 330
        control: "activeTrip"
        running: true

        Item {
            x: (trip.width - width) / 2
            y: trip.height + Theme.gap
            width: root.width - 2 * Theme.margin - 8
            height: 120

            Group {
                anchors { left: parent.left; right: parent.right }
                height: 40
                control: "normalBgState"

                Label { anchors.fill: parent; textKey: "trips.underWay"; color: Theme.inkSoft; wrap: true }
            }

            Group {
                anchors { left: parent.left; right: parent.right }
                height: 40
                control: "completedBgState"
                onShownChanged: if (shown) burst.play()

                Label { anchors.fill: parent; textKey: "trips.back"; color: Qt.darker(Theme.buy, 1.2); size: Theme.large }
                StarBurst { id: burst; anchors.centerIn: parent; reach: 120 }
            }

            GameButton {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 300
                height: 70
                control: "receiveRewardButton"
                textKey: "trips.collect"
                color: Theme.buy
            }
        }
    }
}
