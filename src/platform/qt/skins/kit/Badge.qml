import QtQuick

// A dot that asks for attention or, with a caption, a small tag. An Image control's alpha switches it.
Group {
    id: root

    property color color: Theme.danger
    property string textKey
    property string label
    property real textSize: Theme.small

    implicitWidth: caption.value ? Math.max(implicitHeight, caption.implicitWidth + 20) : 22
    implicitHeight: caption.value ? textSize + 14 : 22

    Rectangle {
        anchors.fill: parent
        opacity: root.tint.a
        radius: height / 2
        color: root.color
        border { width: 2; color: Theme.light }

        Label {
            id: caption

            anchors { fill: parent; leftMargin: 10; rightMargin: 10 }
            control: root.label
            textKey: root.textKey
            size: root.textSize
            color: Theme.light
        }
    }
}
