import QtQuick
import "kit"

// Any of the reward views, at any size. Set `named` for the big ones, which have a name, and `across` for a strip
// with the icon beside the amount. `needs` is the width that shows the amount at its full size, for a layout that
// can give a long amount, such as a range, more room.
Card {
    id: root

    property bool named: false
    property bool across: false
    property real amountSize: across || height >= 100 ? Theme.large : Theme.body

    readonly property real side: across ? height - 2 * Theme.gap : 0
    readonly property real needs: across ? 2 * Theme.gap + side + Theme.gap / 2 + amount.implicitWidth
                                         : amount.implicitWidth + Theme.gap + 2

    implicitWidth: named ? 136 : 104
    implicitHeight: named ? 160 : 116

    Column {
        id: captions

        x: root.across ? Theme.gap + root.side + Theme.gap / 2 : (parent.width - width) / 2
        y: root.across ? (parent.height - height) / 2 : parent.height - height - 6
        width: root.across ? parent.width - x - Theme.gap : parent.width - Theme.gap

        Label {
            id: amount

            width: parent.width
            height: value ? implicitHeight : 0
            control: "amount"
            size: root.amountSize
            align: root.across ? Text.AlignLeft : Text.AlignHCenter
        }

        // As wide as the tile allows, for a long word.
        Label {
            x: (parent.width - width) / 2
            width: root.width - 10
            height: root.named ? 46 : 0
            control: root.named ? "nameText" : ""
            size: Theme.small
            color: Theme.inkSoft
            wrap: true
        }
    }

    Icon {
        x: root.across ? Theme.gap : 10
        y: root.across ? Theme.gap : 10
        width: root.across ? root.side : parent.width - 20
        height: root.across ? root.side : captions.y - y
        control: "icon"
    }
}
