import QtQuick

// Stars that twinkle all over this item: while a ParticleEffect control plays or, without one, all the time.
Group {
    id: root

    property int stars: 10
    property real starSize: 30
    property real phase: 0
    readonly property bool active: visible && (playing || control === "")

    expects: "ParticleEffect"

    NumberAnimation on phase { from: 0; to: 1; duration: 2200; loops: Animation.Infinite; running: root.active }

    Repeater {
        model: root.active ? root.stars : 0

        // Steps by irrational shares scatter them evenly.
        Icon {
            x: (0.1 + index * 0.755) % 1 * (root.width - size)
            y: (0.3 + index * 0.57) % 1 * (root.height - size)
            size: root.starSize * (0.6 + index % 3 * 0.2)
            scale: Math.max(0, Math.sin(2 * Math.PI * (root.phase + index * 0.382)))
            icon: "effects/sparkle"
        }
    }
}
