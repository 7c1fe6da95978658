import QtQuick

// A picture from data/icons: that of an Image control, or the one named by `icon`. The control's colour lends its alpha.
Group {
    id: root

    property string icon: sprite
    property real size: Theme.touch
    property bool drained: grey

    expects: "Image"
    implicitWidth: size
    implicitHeight: size

    Image {
        anchors.fill: parent
        opacity: root.tint.a
        fillMode: Image.PreserveAspectFit
        source: root.icon && width > 0 && height > 0 ? "image://icon/" + root.icon + (root.drained ? "?grey" : "") : ""
        // In steps, so that resizing the window does not redraw every icon at every size on the way.
        sourceSize: Qt.size(4 * Math.ceil(width * Host.pixelScale / 4), 4 * Math.ceil(height * Host.pixelScale / 4))
    }
}
