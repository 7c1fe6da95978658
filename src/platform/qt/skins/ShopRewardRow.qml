import QtQuick
import "kit"

// The tiles of a list of rewards, centred, and in several rows if need be.
Group {
    id: root

    property real tileWidth: 104
    property real tileHeight: 116
    property real spacing: 8
    property bool named: false

    control: "rewards"
    implicitHeight: Math.max(tileHeight, grid.height)

    Grid {
        id: grid

        anchors.horizontalCenter: parent.horizontalCenter
        columns: Math.max(1, Math.floor((root.width + spacing) / (root.tileWidth + spacing)))
        spacing: root.spacing

        Repeater {
            model: root.rowModel

            RewardTile { child: index; width: root.tileWidth; height: root.tileHeight; named: root.named }
        }
    }
}
