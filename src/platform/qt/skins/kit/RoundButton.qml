import QtQuick

// A button that is just an icon.
GameButton {
    property real size: 52

    implicitWidth: size
    implicitHeight: size + depth
    radius: size / 2
}
