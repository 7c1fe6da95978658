import QtQuick

// A small dark tag with the Text control `label`, after an optional `icon`: a counter or a countdown on a button.
Group {
    id: root

    property color color: Theme.ink
    property alias label: caption.control
    property string icon
    property alias textSize: caption.size

    implicitWidth: line.width + 16
    implicitHeight: textSize + 10

    Rectangle { anchors.fill: parent; radius: height / 2; color: root.color; border { width: 2; color: Theme.light } }

    Row {
        id: line

        anchors.centerIn: parent
        spacing: 3

        Icon { anchors.verticalCenter: parent.verticalCenter; visible: root.icon !== ""; icon: root.icon; size: 17 }
        Label { id: caption; anchors.verticalCenter: parent.verticalCenter; size: Theme.small; color: Theme.light }
    }
}
