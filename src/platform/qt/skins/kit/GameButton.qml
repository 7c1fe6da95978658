import QtQuick

// A raised button. Its caption is the phrase `textKey` or the Text control `label`, after an optional `icon`;
// any children lie on its face, which is the whole button unless `faceWidth` and `faceHeight` make it smaller.
Pressable {
    id: root

    default property alias content: face.data
    property color color: Theme.primary
    property string textKey
    property string label
    property string icon
    property real textSize: Theme.large
    property real radius: Theme.radius

    property color shade: interactable ? color : Theme.disabled
    readonly property int depth: 6
    // The face and its shadow stand in the middle of the button.
    property real faceWidth: width
    property real faceHeight: height - depth

    implicitWidth: 200
    implicitHeight: 64

    readonly property real faceX: (width - faceWidth) / 2
    readonly property real faceY: (height - faceHeight - depth) / 2

    Rectangle {
        x: root.faceX
        y: root.faceY + root.depth
        width: root.faceWidth
        height: root.faceHeight
        radius: root.radius
        color: Qt.darker(root.shade, 1.3)
    }

    Rectangle {
        id: face

        x: root.faceX
        y: root.faceY + (root.down ? root.depth - 2 : 0)
        width: root.faceWidth
        height: root.faceHeight
        radius: root.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.tint(root.shade, "#30ffffff") }
            GradientStop { position: 1; color: root.shade }
        }

        Behavior on y { NumberAnimation { duration: Theme.quick / 2 } }

        Row {
            anchors.centerIn: parent
            spacing: 8

            Icon {
                id: picture

                anchors.verticalCenter: parent.verticalCenter
                visible: root.icon !== ""
                icon: root.icon
                size: face.height * 0.6
            }

            Label {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, face.width - 2 * Theme.gap - (root.icon ? picture.width + 8 : 0))
                visible: shown && value !== ""
                control: root.label
                textKey: root.textKey
                size: root.textSize
                color: Theme.light
            }
        }
    }
}
