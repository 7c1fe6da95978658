import QtQuick

// A quick swell of its target. Restart it when something has been gained; it bears being restarted many times a second.
SequentialAnimation {
    id: root

    property Item target
    property real peak: 1.2

    NumberAnimation { target: root.target; property: "scale"; to: root.peak; duration: 40 }
    NumberAnimation { target: root.target; property: "scale"; to: 1; duration: 220; easing.type: Easing.OutBack }
}
