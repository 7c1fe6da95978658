import QtQuick

// The touch area of a Button control, with no look of its own. However small the button is drawn, and however far
// the window shrinks it, a finger of `Theme.touch` window pixels finds it: the area reaches past what is drawn, and
// in a Row, a Column or a list of the kit's buttons the layout keeps room for it.
Group {
    id: root

    // The least length of the touch area in the item's own units.
    readonly property real reach: Theme.touch / windowScale
    // Where a tap finds it, which may reach past what is drawn.
    readonly property Item touchArea: touch

    expects: "Button"

    MouseArea {
        id: touch

        objectName: "touch"
        anchors { centerIn: parent; alignWhenCentered: false }
        width: Math.max(root.width, root.reach)
        height: Math.max(root.height, root.reach)
        cursorShape: root.interactable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onPressed: root.press()
        onReleased: root.release(containsMouse)
        onCanceled: root.release(false)
        onWheel: wheel => wheel.accepted = false
    }
}
