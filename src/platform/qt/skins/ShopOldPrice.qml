import QtQuick
import "kit"

// An offer's old price, struck out.
Label {
    control: "lastCostText"

    Rectangle { anchors.centerIn: parent; width: parent.implicitWidth + 6; height: 2.5; radius: 1; rotation: -8; color: Theme.danger; antialiasing: true }
}
