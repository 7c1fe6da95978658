import QtQuick

// The skin of a screen: a panel that stands above the main menu's bottom bar. Its children lie in the room below the
// header. Without a `contentHeight` it reaches up to the top bar.
Group {
    id: root

    default property alias content: body.data
    property alias titleKey: header.titleKey
    property alias title: header.title
    property alias closeButton: header.closeButton
    property alias color: header.color
    property alias header: header
    property real contentHeight: tallest - body.y - Theme.gap
    property real bottomRoom: Theme.bottomBar + Theme.gap

    readonly property real tallest: Math.min(height, 1100) - Theme.topBar - Theme.gap - bottomRoom

    Panel {
        id: slab

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: root.bottomRoom }
        width: Theme.column - 16
        height: body.y + body.height + Theme.gap
        control: "panel"

        Header { id: header; width: parent.width; closeButton: "closeButton" }

        // While it takes taps, whatever floats over the map under it steps aside.
        Cover { panel: slab; carrier: root; standing: root.shown && root.blocks }

        Item {
            id: body

            x: Theme.gap + 4
            y: header.height + Theme.gap
            width: parent.width - 2 * x
            height: root.contentHeight
        }
    }
}
