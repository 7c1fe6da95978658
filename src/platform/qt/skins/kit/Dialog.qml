import QtQuick

// The skin of a modal: a dimmed backdrop, and a panel that fits its children, which stand in a column.
// Give them `width: parent.width`, or centre them.
Group {
    id: root

    default property alias content: column.data
    property alias titleKey: header.titleKey
    property alias title: header.title
    property alias closeButton: header.closeButton
    property alias color: header.color
    // A screen that looks like a dialog may have no such button.
    property alias backdrop: backdropButton.control
    property alias panel: panel.control

    Rectangle { anchors.fill: parent; color: Theme.scrim }
    MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }

    // Only above the panel does the driver find it uncovered, so its middle is there.
    Pressable {
        id: backdropButton

        width: root.width
        height: panel.y
        control: "backdrop"

        MouseArea {
            y: parent.height
            width: root.width
            height: root.height - y
            onPressed: backdropButton.press()
            onReleased: backdropButton.release(true)
        }
    }

    Panel {
        id: panel

        anchors.centerIn: parent
        width: Theme.column - 2 * Theme.margin - 16
        height: column.y + column.height + Theme.margin + 4
        control: "panel"

        // While it takes taps, what floats over the map steps aside from it, and the guide's box from the panel.
        Cover { panel: panel; carrier: root; standing: root.shown && root.blocks; dims: true }

        Header { id: header; width: parent.width }

        Column {
            id: column

            x: Theme.margin + 4
            y: header.height + Theme.margin
            width: parent.width - 2 * x
            spacing: Theme.margin - 4
        }
    }
}
