import QtQuick
import "kit"

Dialog {
    titleKey: "exit.title"

    Icon { anchors.horizontalCenter: parent.horizontalCenter; icon: "app"; size: 120 }
    Label { width: parent.width; textKey: "exit.text"; wrap: true }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        GameButton { control: "quitButton"; textKey: "exit.quit"; color: Theme.danger }
        GameButton { control: "stayButton"; textKey: "exit.stay" }
    }
}
