import QtQuick
import "kit"

// A pointer beside the real control that the step names, while a tap there would reach it. Of several, the one listed
// last is shown: the pointers stand in the order in which a player comes to their controls. They take no taps: those
// go to the controls beneath.
Group {
    id: root

    readonly property int lead: {
        let last = -1
        for (let index = 0; index < pointers.count; ++index) {
            const pointer = pointers.itemAt(index)
            if (pointer && pointer.found) last = index
        }
        return last
    }

    component Pointer: Group {
        id: pointer

        property rect place: Qt.rect(0, 0, 0, 0)
        readonly property bool found: place.width > 0
        readonly property bool leads: found && root.lead === child
        readonly property point middle: Qt.point(place.x + place.width / 2, place.y + place.height / 2)
        // From the left at the right edge, where a button has neighbours above it, and beside a wide button, whose
        // caption or price stands above it; from below near the top.
        readonly property bool wide: place.width > root.width * 0.4 && place.x >= 64
        readonly property bool fromLeft: (middle.x > root.width * 0.62 && place.width < root.width / 2) || wide
        readonly property bool fromBelow: !fromLeft && place.y < Theme.topBar + 90

        function look() { place = Host.placeOf(aim.text) }

        Group { id: aim; control: "aim" }

        Timer { interval: 30; repeat: true; running: pointer.shown; triggeredOnStart: true; onTriggered: pointer.look() }

        Rectangle {
            id: ring

            visible: pointer.leads
            x: pointer.place.x - 6
            y: pointer.place.y - 6
            width: pointer.place.width + 12
            height: pointer.place.height + 12
            radius: Math.min(width, height) / 2
            color: "transparent"
            border { width: 4; color: Theme.warning }

            SequentialAnimation on opacity {
                running: ring.visible
                loops: Animation.Infinite
                NumberAnimation { from: 1; to: 0.35; duration: 520; easing.type: Easing.InOutSine }
                NumberAnimation { from: 0.35; to: 1; duration: 520; easing.type: Easing.InOutSine }
            }
        }

        Item {
            id: arrow

            visible: pointer.leads
            width: 60
            height: 60
            x: pointer.fromLeft ? pointer.place.x - width - 2 : pointer.middle.x - width / 2
            y: pointer.fromLeft ? pointer.middle.y - height / 2
                                : pointer.fromBelow ? pointer.place.y + pointer.place.height + 2 : pointer.place.y - height - 2
            rotation: pointer.fromLeft ? -90 : pointer.fromBelow ? 180 : 0

            Icon {
                width: parent.width
                height: parent.height
                icon: "tutorial/pointer"

                SequentialAnimation on y {
                    running: arrow.visible
                    loops: Animation.Infinite
                    NumberAnimation { from: -12; to: 0; duration: 420; easing.type: Easing.InQuad }
                    NumberAnimation { from: 0; to: -12; duration: 420; easing.type: Easing.OutQuad }
                }
            }
        }
    }

    Repeater { id: pointers; model: root.rowModel; Pointer { child: index } }
}
