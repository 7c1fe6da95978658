import QtQuick
import "kit"

Dialog {
    titleKey: "store.title"
    color: Theme.ink
    backdrop: ""
    panel: ""

    Card {
        width: parent.width
        height: 140

        Icon { x: 16; y: 16; control: "icon"; size: 108 }
        Label { x: 140; y: 14; width: parent.width - 156; height: 60; control: "titleText"; size: Theme.large; wrap: true; align: Text.AlignLeft }
        Label { x: 140; y: 74; width: parent.width - 156; control: "priceText"; size: Theme.huge; color: Theme.buy; align: Text.AlignLeft }
    }

    Label { width: parent.width; textKey: "store.note"; color: Theme.inkSoft; wrap: true }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        GameButton { control: "cancelButton"; textKey: "store.cancel"; color: Theme.inkSoft }
        GameButton { control: "confirmButton"; textKey: "store.confirm"; color: Theme.buy }
    }
}
