import QtQuick
import "kit"

// A ManagerIconView: clothes, face and headwear on the colour of the grade.
Group {
    id: root

    property real size: 64

    implicitWidth: size
    implicitHeight: size

    Group {
        id: ground

        anchors.fill: parent
        control: "iconBackground"
        expects: "Image"

        Rectangle {
            anchors.fill: parent
            radius: root.size / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.tint(ground.tint, "#90ffffff") }
                GradientStop { position: 1; color: ground.tint }
            }
        }
    }

    Icon { anchors.fill: parent; control: "body" }

    Rectangle {
        anchors { fill: parent; margins: -1 }
        radius: width / 2
        color: "transparent"
        border { width: Math.max(3, root.size / 22); color: Qt.darker(ground.tint, 1.15) }
    }

    Icon { anchors.fill: parent; control: "icon" }
    Icon { anchors.fill: parent; control: "head" }
}
