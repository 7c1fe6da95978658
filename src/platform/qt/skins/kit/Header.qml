import QtQuick

// The coloured top of a dialog or a sheet: the phrase `titleKey` or the Text control `title`, and a way out. A title
// too long for one line at its size takes two, and the header grows, rather than shrink; it keeps clear of the way
// out on both sides, so that it stands in the middle.
Item {
    id: root

    property color color: Theme.primary
    property string titleKey
    property string title
    property string closeButton
    readonly property real radius: Theme.radius * 1.5

    implicitHeight: Math.max(72, caption.implicitHeight + 16)

    Rectangle { anchors.fill: parent; radius: root.radius; color: root.color }
    Rectangle { anchors { fill: parent; topMargin: root.radius } color: root.color }
    Rectangle { anchors { fill: parent; topMargin: root.height - 4 } color: Qt.darker(root.color, 1.2) }

    Label {
        id: caption

        anchors { fill: parent; leftMargin: root.closeButton ? 72 : Theme.margin; rightMargin: anchors.leftMargin; bottomMargin: 4 }
        control: root.title
        wrap: true
        textKey: root.titleKey
        size: Theme.title
        color: Theme.light
    }

    RoundButton {
        anchors { right: parent.right; rightMargin: Math.max(0, Theme.gap - faceX); verticalCenter: parent.verticalCenter; alignWhenCentered: false }
        visible: shown && control !== ""
        control: root.closeButton
        size: 46
        color: Theme.danger
        icon: "ui/close"
    }
}
