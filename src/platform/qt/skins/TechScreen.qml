import QtQuick
import "kit"

// The developer overlay: a small button in the bottom left corner, above the main menu's bar, and the panel that it
// folds out above itself.
Group {
    id: root

    GameButton {
        id: toggle

        anchors { left: parent.left; leftMargin: 6; bottom: parent.bottom; bottomMargin: Theme.bottomBar + 14 }
        width: 64
        height: 44
        control: "panelButton"
        textKey: "dev.panel"
        textSize: Theme.small
        color: Theme.ink
        radius: 12
    }

    Group {
        anchors { left: parent.left; leftMargin: 6; bottom: toggle.top; bottomMargin: 16 }
        width: 168
        height: content.height + 16
        control: "panel"

        Rectangle { anchors.fill: parent; radius: 12; color: "#d0182440" }

        Column {
            id: content

            x: 8
            y: 8
            width: parent.width - 16
            spacing: 16

            Label { width: parent.width; control: "processingText"; size: Theme.small; color: Theme.light; align: Text.AlignLeft }
            Label { width: parent.width; height: 18; control: "versionText"; size: Theme.small; color: Theme.lightGold; align: Text.AlignLeft }

            GameButton { width: parent.width; height: 56; control: "resetButton"; textKey: "dev.reset"; textSize: Theme.small; color: Theme.danger; radius: 12 }
            GameButton { width: parent.width; height: 56; control: "skipTutorialButton"; textKey: "dev.skipTutorial"; textSize: Theme.small; radius: 12 }
            GameButton { width: parent.width; height: 56; control: "offlineButton"; textKey: "dev.offline"; textSize: Theme.small; color: Theme.video; radius: 12 }
        }
    }
}
