import QtQuick
import "kit"

Group {
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#86c8f7" }
            GradientStop { position: 1; color: "#2287d0" }
        }
    }

    MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }

    Column {
        anchors.centerIn: parent
        width: Theme.column - 4 * Theme.margin
        spacing: 2 * Theme.margin

        Label { width: parent.width; textKey: "game.title"; size: 68; color: Theme.light }
        Icon { anchors.horizontalCenter: parent.horizontalCenter; icon: "app"; size: 300 }
        Bar { width: parent.width; height: 28; control: "progressBar"; color: Theme.gold; track: Theme.glass }
        Label { width: parent.width; height: 60; control: "progressText"; wrap: true; color: Theme.light }
    }

    Label {
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin }
        control: "versionText"
        size: Theme.small
        color: Theme.light
    }

    Pressable {
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        width: supportId.width
        height: supportId.height
        control: "copyButton"

        Label { id: supportId; control: "deviceIdText"; size: Theme.small; color: Theme.light }
    }
}
