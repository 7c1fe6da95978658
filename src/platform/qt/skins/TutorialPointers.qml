import QtQuick
import "kit"

// A pointer beside the real control that the step names, while a tap there would reach it. Of several, the one listed
// last is shown: the pointers stand in the order in which a player comes to their controls. They take no taps: those
// go to the controls beneath. The root's text is the path of the task box, whose words no arrow may cover: an arrow
// takes the first side of its control where it stays on the screen, off the box and off the texts of the control's
// own skin. A control on the map beyond the screen has a mark of its own at the edge, turned towards it, while no
// other pointer is found: a dim round badge with chevrons, which no one takes for the arrow at a control, kept off the
// buttons at the sides.
Group {
    id: root

    readonly property int lead: {
        // While the first is shown, what the others point at lies behind an open view: it alone leads, out of the
        // view, or none does where the view is left by an answer of its own.
        const way = pointers.itemAt(0)
        if (way && way.shown) return way.found ? 0 : -1
        let last = -1
        let beyond = -1
        for (let index = 0; index < pointers.count; ++index) {
            const pointer = pointers.itemAt(index)
            if (pointer && pointer.found) last = index
            else if (pointer && pointer.beyond) beyond = index
        }
        return last >= 0 ? last : beyond
    }

    component Pointer: Group {
        id: pointer

        // The arrow's length and how far it bobs away from its control.
        readonly property int size: 60
        readonly property int bob: 12

        property rect place: Qt.rect(0, 0, 0, 0)
        property rect panel: Qt.rect(0, 0, 0, 0)
        // The texts of the control's own skin, such as a dialog's title beside its close button.
        property var texts: []
        // Where on the map the control stands, while it is shown there.
        property var away: undefined
        readonly property bool found: shown && place.width > 0
        // Beyond the screen, or behind the bars at its top and bottom.
        readonly property bool beyond: shown && !found && away !== undefined &&
                                       (away.x < 0 || away.x > root.width || away.y < Theme.topBar ||
                                        away.y > root.height - Theme.bottomBar)
        readonly property bool leads: found && root.lead === child
        readonly property point middle: Qt.point(place.x + place.width / 2, place.y + place.height / 2)
        // From the left at the right edge, where a button has neighbours above it, and beside a wide button, whose
        // caption or price stands above it; from below near the top; else from above.
        readonly property bool wide: place.width > root.width * 0.4 && place.x >= 64
        readonly property string liked: (middle.x > root.width * 0.62 && place.width < root.width / 2) || wide ? "left"
                                        : place.y < Theme.topBar + 90 ? "below" : "above"
        readonly property string side: {
            const candidates = [liked, "above", "left", "right", "below"]
            for (const candidate of candidates) {
                if (fits(reach(candidate)) && readable(reach(candidate))) return candidate
            }
            // Over the task box rather than over the words beside the control, which say what it does.
            for (const candidate of candidates) {
                if (onScreen(reach(candidate)) && readable(reach(candidate))) return candidate
            }
            return liked
        }
        readonly property rect spot: reach(side)

        // Where the arrow stands on that side, with the room that it bobs in.
        function reach(side) {
            const reachLength = size + bob
            switch (side) {
            case "left": return Qt.rect(place.x - 2 - reachLength, middle.y - size / 2, reachLength, size)
            case "right": return Qt.rect(place.x + place.width + 2, middle.y - size / 2, reachLength, size)
            case "below": return Qt.rect(middle.x - size / 2, place.y + place.height + 2, size, reachLength)
            default: return Qt.rect(middle.x - size / 2, place.y - 2 - reachLength, size, reachLength)
            }
        }
        function apart(spot, area) {
            return area.width === 0 || spot.x >= area.x + area.width || spot.x + spot.width <= area.x ||
                   spot.y >= area.y + area.height || spot.y + spot.height <= area.y
        }
        function onScreen(spot) {
            return spot.x >= 0 && spot.y >= 0 && spot.x + spot.width <= root.width && spot.y + spot.height <= root.height
        }
        function fits(spot) {
            return onScreen(spot) && apart(spot, panel)
        }
        function readable(spot) {
            return texts.every(text => apart(spot, text))
        }
        function look() {
            place = Host.placeOf(aim.text)
            texts = place.width > 0 ? Host.textAreasBeside(aim.text) : []
            panel = root.text ? Host.areaOf(root.text) : Qt.rect(0, 0, 0, 0)
            away = place.width > 0 ? undefined : Host.mapPointOf(aim.text)
        }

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
            width: pointer.size
            height: pointer.size
            x: pointer.side === "left" ? pointer.spot.x + pointer.bob : pointer.spot.x
            y: pointer.side === "above" ? pointer.spot.y + pointer.bob : pointer.spot.y
            rotation: pointer.side === "left" ? -90 : pointer.side === "right" ? 90 : pointer.side === "below" ? 180 : 0

            Icon {
                width: parent.width
                height: parent.height
                icon: "tutorial/pointer"

                SequentialAnimation on y {
                    running: arrow.visible
                    loops: Animation.Infinite
                    NumberAnimation { from: -pointer.bob; to: 0; duration: 420; easing.type: Easing.InQuad }
                    NumberAnimation { from: 0; to: -pointer.bob; duration: 420; easing.type: Easing.OutQuad }
                }
            }
        }

        // At the edge of the map's view, within the bars, below the task box and clear of the columns of buttons at
        // the sides, on the line from the middle of the screen to the control.
        Item {
            id: hint

            // It stands for a place on the map, and so must never be drawn over a panel.
            readonly property bool beneathPanels: true
            readonly property point from: Qt.point(root.width / 2, root.height / 2)
            readonly property point to: pointer.beyond ? pointer.away : from
            readonly property real dx: to.x - from.x
            readonly property real dy: to.y - from.y
            readonly property real inset: hint.width / 2 + 8
            readonly property real side: 74 + 12 + inset
            readonly property real ceiling: Math.max(Theme.topBar, pointer.panel.y + pointer.panel.height)
            readonly property real share: {
                let most = 1
                if (dx > 0) most = Math.min(most, (root.width - side - from.x) / dx)
                if (dx < 0) most = Math.min(most, (side - from.x) / dx)
                if (dy > 0) most = Math.min(most, (root.height - Theme.bottomBar - inset - from.y) / dy)
                if (dy < 0) most = Math.min(most, (ceiling + inset - from.y) / dy)
                return Math.max(0, most)
            }

            // Not over a panel that lies over the map: the way there is off that panel.
            visible: pointer.beyond && root.lead === pointer.child && !Theme.coversArea(hint.parent, Qt.rect(x, y, width, height))
            width: 58
            height: 58
            x: from.x + dx * share - width / 2
            y: from.y + dy * share - height / 2
            // The picture points down.
            rotation: Math.atan2(dy, dx) * 180 / Math.PI - 90

            Icon {
                width: parent.width
                height: parent.height
                icon: "tutorial/beyond"

                SequentialAnimation on opacity {
                    running: hint.visible
                    loops: Animation.Infinite
                    NumberAnimation { from: 1; to: 0.7; duration: 700; easing.type: Easing.InOutSine }
                    NumberAnimation { from: 0.7; to: 1; duration: 700; easing.type: Easing.InOutSine }
                }
            }
        }
    }

    Repeater { id: pointers; model: root.rowModel; Pointer { child: index } }
}
