import QtQuick

// The text of a Text control, the phrase `textKey`, or `value`. Given too little width, it shrinks or, with `wrap`,
// breaks into lines, so it is never clipped. No size is drawn smaller than the kit's smallest, which a phone's window
// still shows large enough to read. It does not fit when it would have to shrink below that size, or when a word is
// wider than its lines or its lines are taller than the room it is given: the window's tests fail on such a text.
Group {
    id: root

    property string textKey
    property string value: textKey ? Host.phrase(textKey) : text
    property real size: Theme.body
    // The size that its letters are drawn at, before any shrinking to fit.
    readonly property real drawn: Math.max(size, Theme.small)
    property color color: Theme.ink
    property int align: Text.AlignHCenter
    property bool wrap: false
    // For light text on a busy or bright ground.
    property bool outlined: false
    // What "<sprite=N>" stands for here.
    property var icons: Theme.inlineIcons

    // An icon at the start is an item of its own, which stays sharp at any scale.
    readonly property var lead: wrap ? null : /^<sprite=(\d)>\s*(.*)$/.exec(value)
    readonly property string words: lead ? lead[2] : value
    readonly property bool iconsInside: words.includes("<sprite=")

    function withIcons(source) {
        const side = Math.round(drawn * 1.1)
        return source.replace(/&/g, "&amp;").replace(/\n/g, "<br>").replace(/<sprite=(\d)>/g, (tag, index) =>
            `<img src="image://icon/${root.icons[index]}" width="${side}" height="${side}" align="middle">`)
    }

    readonly property bool fits: {
        const room = 1 // Of a pixel, for rounding.
        if (value === "") return true
        if (wrap) return caption.contentWidth <= width + room && caption.height - caption.topPadding <= height + room
        return line.scale * drawn >= Theme.small - 0.01
    }

    // How high its letters are drawn once shrunk to fit, in its own units: what the window's tests hold to a least
    // height on the screen.
    readonly property real letters: line.scale * drawn

    // Where its letters are drawn, in its own units, for effects to keep out of.
    readonly property rect inked: value === "" ? Qt.rect(0, 0, 0, 0)
        : wrap ? Qt.rect(align === Text.AlignLeft ? 0 : (width - caption.contentWidth) / (align === Text.AlignRight ? 1 : 2),
                         line.y, caption.contentWidth, line.height)
        : Qt.rect(line.x, line.y + line.height * (1 - line.scale) / 2, line.width * line.scale, line.height * line.scale)

    expects: "Text"
    implicitWidth: wrap ? 0 : line.width
    implicitHeight: caption.height

    Item {
        id: line

        width: caption.x + caption.width
        height: caption.height
        x: root.align === Text.AlignLeft ? 0 : (root.width - width * scale) / (root.align === Text.AlignRight ? 1 : 2)
        y: (root.height - height) / 2
        scale: width > root.width ? root.width / width : 1
        transformOrigin: Item.Left

        Loader {
            active: root.lead !== null
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: Icon { icon: root.lead ? root.icons[root.lead[1]] : ""; size: root.drawn * 1.25 }
        }

        Text {
            id: caption

            x: root.lead ? root.drawn * 1.5 : 0
            width: root.wrap ? root.width : implicitWidth
            topPadding: root.drawn * 0.14 // The font sits high in its line.
            text: root.iconsInside ? root.withIcons(root.words) : root.words
            textFormat: root.iconsInside ? Text.StyledText : Text.PlainText
            wrapMode: root.wrap ? Text.Wrap : Text.NoWrap
            lineHeight: root.wrap && !root.iconsInside ? 1.15 : 1
            horizontalAlignment: root.align
            color: root.color
            style: root.outlined ? Text.Outline : Text.Normal
            styleColor: Theme.ink
            font { family: Theme.font; pixelSize: root.drawn; bold: true }
        }
    }
}
