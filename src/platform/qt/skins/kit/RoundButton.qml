import QtQuick

// A button that is just an icon. However small it is drawn, it takes the room of a finger in a layout, its face in
// the middle.
GameButton {
    property real size: 52

    implicitWidth: Math.max(size, reach)
    implicitHeight: Math.max(size + depth, reach)
    faceWidth: size
    faceHeight: size
    radius: size / 2
}
