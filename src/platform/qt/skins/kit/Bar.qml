import QtQuick

// The fill amount of an Image control or a ProgressBar.
Group {
    id: root

    property color color: Theme.buy
    property color track: Theme.well
    property real value: fill

    expects: "Image"
    implicitWidth: 160
    implicitHeight: 22

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.track
    }

    Rectangle {
        // Never narrower than its round ends.
        width: height + (root.width - height) * root.value
        height: root.height
        visible: root.value > 0
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.tint(root.color, "#50ffffff") }
            GradientStop { position: 1; color: root.color }
        }
    }
}
