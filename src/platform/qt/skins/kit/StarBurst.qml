import QtQuick

// A ring of stars that flies from this point at each `play()`.
Item {
    id: root

    property real reach: 70
    property real progress: 1

    function play() { flight.restart() }

    visible: progress < 1

    NumberAnimation on progress { id: flight; running: false; from: 0; to: 1; duration: 600; easing.type: Easing.OutCubic }

    Repeater {
        model: 10

        Icon {
            readonly property real distance: root.reach * root.progress * (index % 2 ? 1 : 0.7)

            x: Math.cos(index * Math.PI / 5) * distance - size / 2
            y: Math.sin(index * Math.PI / 5) * distance - size / 2
            rotation: 140 * root.progress
            opacity: Math.min(1, 4 * (1 - root.progress))
            icon: "ui/star"
            size: index % 2 ? 26 : 20
        }
    }
}
