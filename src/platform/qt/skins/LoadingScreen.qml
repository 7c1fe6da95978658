import QtQuick
import "kit"

Group {
    id: root

    // It covers the window, whose shape decides how much sea is cut off at the sides or above and below.
    Icon {
        anchors.centerIn: parent
        width: 1.6 * height
        height: Math.max(root.height, root.width / 1.6)
        icon: "loading-coast"
    }

    MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }

    // The title drawn round a circle, which fattens its letters.
    component FatTitle: Item {
        id: title

        property real spread
        property color color

        Repeater {
            model: 12

            Label {
                x: title.spread * Math.cos(index * Math.PI / 6) - width / 2
                y: title.spread * Math.sin(index * Math.PI / 6)
                width: Theme.column - 4 * Theme.margin
                textKey: "game.title"
                size: 80
                color: title.color
            }
        }
    }

    FatTitle { x: root.width / 2; y: root.height * 0.09 + 3; spread: 7; color: Qt.alpha(Theme.glass, 1) }
    FatTitle { x: root.width / 2; y: root.height * 0.09; spread: 1.6; color: Theme.light }

    Column {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 56 }
        width: Theme.column - 4 * Theme.margin
        spacing: Theme.gap

        Bar { width: parent.width; height: 28; control: "progressBar"; color: Theme.gold; track: Theme.glass }
        Label { x: 40; width: parent.width - 2 * x; height: 60; control: "progressText"; wrap: true; color: Theme.light }
    }

    Label {
        anchors { left: parent.left; leftMargin: Theme.margin; verticalCenter: copy.verticalCenter }
        control: "versionText"
        size: Theme.small
        color: Theme.light
    }

    // Far enough from the edge that a finger's room around the small text stays in the window.
    Pressable {
        id: copy

        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: Math.max(Theme.margin, (reach - height) / 2) }
        width: supportId.width
        height: supportId.height
        control: "copyButton"

        Label { id: supportId; control: "deviceIdText"; size: Theme.small; color: Theme.light }
    }
}
