import QtQuick
import "kit"

// Asks before a step that loses the better of two managers.
Dialog {
    id: root

    property string icon
    property string textKey
    property string confirmKey
    property color confirmColor

    color: Theme.warning

    Icon { anchors.horizontalCenter: parent.horizontalCenter; icon: root.icon; size: 110 }
    Label { width: parent.width; textKey: root.textKey; wrap: true }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        GameButton { control: "cancelButton"; textKey: "manager.confirm.cancel" }
        GameButton { control: "confirmButton"; textKey: root.confirmKey; color: root.confirmColor }
    }
}
