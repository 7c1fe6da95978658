import QtQuick

// A column that scrolls when it is too tall. With a ScrollView control, the game can read and set its position.
// Groups out of view are culled: those no taller than the view as a whole, larger ones piece by piece.
Group {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing
    property alias contentHeight: flickable.contentHeight

    expects: "ScrollView"

    function cull() {
        const top = flickable.contentY, bottom = top + flickable.height
        if (flickable.height > 0) cullWithin(column, 0, top, bottom)
    }

    function cullWithin(parentItem, offset, top, bottom) {
        const items = parentItem.children
        for (let index = 0; index < items.length; ++index) {
            const item = items[index]
            const y = offset + item.y
            const out = y + item.height < top || y > bottom
            const cullable = item.culled !== undefined
            if (cullable) item.culled = out
            if (!out && (!cullable || item.height > bottom - top)) cullWithin(item, y, top, bottom)
        }
    }

    onScrollRequested: position => {
        flickable.cancelFlick()
        flickable.contentY = Math.max(0, Math.min(position, flickable.contentHeight - flickable.height))
    }

    Flickable {
        id: flickable

        anchors.fill: parent
        clip: true
        contentHeight: column.height + Theme.gap
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds : Flickable.StopAtBounds
        onContentYChanged: {
            root.reportScroll(contentY)
            root.cull()
        }
        onHeightChanged: root.cull()

        Column {
            id: column

            width: flickable.width
            spacing: Theme.gap
            onHeightChanged: root.cull()
        }
    }

    Rectangle {
        x: root.width + 6
        y: flickable.visibleArea.yPosition * root.height
        width: 6
        height: flickable.visibleArea.heightRatio * root.height
        visible: flickable.visibleArea.heightRatio < 1
        radius: 3
        color: Theme.edge
    }
}
