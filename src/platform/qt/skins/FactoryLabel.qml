import QtQuick
import "kit"

Group {
    id: root

    StockLabel {}

    Group {
        x: -width / 2
        y: -height / 2
        width: 152
        height: 122
        control: "lockState"
        // Flattened while it is faded, or its layers would show through each other.
        layer { enabled: root.alpha < 1; smooth: true; textureSize: Qt.size(width * Host.pixelScale, height * Host.pixelScale) }

        Card { anchors { fill: parent; topMargin: 26; bottomMargin: 4 } color: Theme.panel; radius: 22 }
        Rectangle { x: (parent.width - width) / 2; width: 60; height: 60; radius: 30; color: Theme.panel }
        Icon { x: (parent.width - width) / 2; y: 7; control: "cargoIcon"; size: 48 }
        GameButton { x: 8; y: 60; width: parent.width - 16; height: 50; control: "buyButton"; label: "costText"; color: Theme.buy }
    }
}
