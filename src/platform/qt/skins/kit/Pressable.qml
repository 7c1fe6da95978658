import QtQuick

// The touch area of a Button control, with no look of its own. It is never smaller than a finger.
Group {
    id: root

    expects: "Button"

    MouseArea {
        anchors.centerIn: parent
        width: Math.max(root.width, Theme.touch)
        height: Math.max(root.height, Theme.touch)
        cursorShape: root.interactable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onPressed: root.press()
        onReleased: root.release(containsMouse)
        onCanceled: root.release(false)
        onWheel: wheel => wheel.accepted = false
    }
}
