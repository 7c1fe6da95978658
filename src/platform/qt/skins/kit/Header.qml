import QtQuick

// The coloured top of a dialog or a sheet: the phrase `titleKey` or the Text control `title`, and a way out.
Item {
    id: root

    property color color: Theme.primary
    property string titleKey
    property string title
    property string closeButton
    readonly property real radius: Theme.radius * 1.5

    implicitHeight: 72

    Rectangle { anchors.fill: parent; radius: root.radius; color: root.color }
    Rectangle { anchors { fill: parent; topMargin: root.radius } color: root.color }
    Rectangle { anchors { fill: parent; topMargin: root.height - 4 } color: Qt.darker(root.color, 1.2) }

    Label {
        anchors { fill: parent; leftMargin: root.closeButton ? 72 : Theme.margin; rightMargin: anchors.leftMargin; bottomMargin: 4 }
        control: root.title
        textKey: root.titleKey
        size: Theme.title
        color: Theme.light
    }

    RoundButton {
        anchors { right: parent.right; rightMargin: Theme.gap - faceX; verticalCenter: parent.verticalCenter; alignWhenCentered: false }
        visible: shown && control !== ""
        control: root.closeButton
        size: 46
        color: Theme.danger
        icon: "ui/close"
    }
}
