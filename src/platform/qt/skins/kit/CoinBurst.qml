import QtQuick

// At each burst of a ParticleEffect control, coins spring from this point and fly to the wallet.
Group {
    id: root

    property string icon: "currency/money"
    property Item destination: Theme.wallet
    // Without it, bursts are ignored.
    property bool armed: true

    expects: "ParticleEffect"
    onBurst: {
        if (!armed) return
        const from = mapToItem(Host.stage, width / 2, height / 2)
        const to = destination ? destination.mapToItem(Host.stage, destination.width / 2, destination.height / 2)
                               : Qt.point(from.x, from.y - 200)
        flight.createObject(Host.stage, { from: from, to: to, z: layerOf(root).z + 0.5 })
    }

    // The skin on the stage that holds the item.
    function layerOf(item) {
        let layer = item
        while (layer.parent && layer.parent !== Host.stage) layer = layer.parent
        return layer
    }

    Component {
        id: flight

        // On the stage, so that they outlast their source. They fly just over the skin they come from, so that a
        // dialog or a menu in front of it covers them too, and they slip under the wallet.
        Item {
            id: flock

            property point from
            property point to
            property real progress: 0

            NumberAnimation on progress { to: 1; duration: 850; onStopped: flock.destroy() }

            Repeater {
                model: 8

                Icon {
                    readonly property real angle: index * 2.4
                    readonly property real own: Math.max(0, Math.min(1, flock.progress * 1.3 - index * 0.04))
                    readonly property real spread: (45 + 6 * index) * Math.sin(Math.PI * Math.pow(own, 0.55))
                    readonly property real travel: Math.pow(own, 3)

                    x: flock.from.x + (flock.to.x - flock.from.x) * travel + Math.cos(angle) * spread - size / 2
                    y: flock.from.y + (flock.to.y - flock.from.y) * travel + Math.sin(angle) * spread - size / 2
                    visible: own > 0 && own < 1
                    icon: root.icon
                    size: 34
                }
            }
        }
    }
}
