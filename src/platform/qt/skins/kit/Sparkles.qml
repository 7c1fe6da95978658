import QtQuick

// Stars that twinkle all over this item: while a ParticleEffect control plays or, without one, all the time. Effects
// play around text, never over it: a star that would lie on a text of the skin is not shown.
Group {
    id: root

    property int stars: 10
    property real starSize: 30
    property real phase: 0
    readonly property bool active: visible && (playing || control === "")
    // Which stars lie clear of every text, looked at again as the texts move.
    property var clear: []

    function place(index) {
        const side = starSize * (0.6 + index % 3 * 0.2)
        return Qt.rect((0.1 + index * 0.755) % 1 * (width - side), (0.3 + index * 0.57) % 1 * (height - side), side, side)
    }

    function lookAround() {
        const areas = Host.textAreas(root)
        const clear = []
        for (let index = 0; index < stars; ++index) {
            const star = place(index)
            clear.push(!areas.some(area => star.x < area.x + area.width && area.x < star.x + star.width
                                           && star.y < area.y + area.height && area.y < star.y + star.height))
        }
        root.clear = clear
    }

    expects: "ParticleEffect"
    onActiveChanged: if (active) lookAround()
    onWidthChanged: if (active) lookAround()
    onHeightChanged: if (active) lookAround()

    Timer { interval: 500; repeat: true; running: root.active; onTriggered: root.lookAround() }

    NumberAnimation on phase { from: 0; to: 1; duration: 2200; loops: Animation.Infinite; running: root.active }

    Repeater {
        model: root.active ? root.stars : 0

        // Steps by irrational shares scatter them evenly.
        Icon {
            readonly property rect spot: root.place(index)
            readonly property rect landing: spot

            objectName: "star"
            x: spot.x
            y: spot.y
            size: spot.width
            visible: index < root.clear.length && root.clear[index]
            scale: Math.max(0, Math.sin(2 * Math.PI * (root.phase + index * 0.382)))
            icon: "effects/sparkle"
        }
    }
}
