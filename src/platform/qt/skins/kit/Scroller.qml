import QtQuick

// A column that scrolls when it is too tall. With a ScrollView control, the game can read and set its position.
Group {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing
    property alias contentHeight: flickable.contentHeight

    expects: "ScrollView"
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
        onContentYChanged: root.reportScroll(contentY)

        Column {
            id: column

            width: flickable.width
            spacing: Theme.gap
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
