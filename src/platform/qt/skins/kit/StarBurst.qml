import QtQuick

// A ring of stars that flies from this point at each `play()`. Effects play around text, never over it: each star
// stops short of the first text of the skin in its way, and one that could hardly leave is not shown. The texts are
// looked at again through the flight, as they may still be laid out or change.
Item {
    id: root

    property real reach: 70
    property real progress: 1
    // How far each star may fly this time; negative for one that stays hidden.
    property var room: []

    function play() {
        lookAround()
        flight.restart()
    }

    function lookAround() {
        const areas = Host.textAreas(root)
        const gap = 2
        const hits = (x, y, side) => areas.some(area => x < area.x + area.width + gap && area.x - gap < x + side
                                                        && y < area.y + area.height + gap && area.y - gap < y + side)
        const room = []
        for (let index = 0; index < 10; ++index) {
            const side = starSize(index)
            const full = reach * (index % 2 ? 1 : 0.7)
            const across = Math.cos(index * Math.PI / 5), down = Math.sin(index * Math.PI / 5)
            let free = -1
            for (let distance = 0; distance <= full; distance += 2) {
                if (hits(across * distance - side / 2, down * distance - side / 2, side)) break
                free = distance
            }
            room.push(free >= full / 3 ? free : -1)
        }
        root.room = room
    }

    function starSize(index) { return index % 2 ? 26 : 20 }

    visible: progress < 1

    Timer { interval: 40; repeat: true; running: root.visible; onTriggered: root.lookAround() }

    NumberAnimation on progress { id: flight; running: false; from: 0; to: 1; duration: 600; easing.type: Easing.OutCubic }

    Repeater {
        model: 10

        Icon {
            readonly property rect landing: Qt.rect(Math.cos(index * Math.PI / 5) * room - size / 2,
                                                    Math.sin(index * Math.PI / 5) * room - size / 2, size, size)
            readonly property real room: index < root.room.length ? root.room[index] : root.reach * (index % 2 ? 1 : 0.7)
            readonly property real distance: room * root.progress

            x: Math.cos(index * Math.PI / 5) * distance - size / 2
            y: Math.sin(index * Math.PI / 5) * distance - size / 2
            objectName: "star"
            visible: room >= 0
            rotation: 140 * root.progress
            opacity: Math.min(1, 4 * (1 - root.progress))
            icon: "ui/star"
            size: root.starSize(index)
        }
    }
}
