import QtQuick
import "kit"

Dialog {
    component Suggestion: Pressable {
        id: suggestion

        property string icon
        property string nameKey
        property string textKey

        width: parent.width
        height: 100

        Card { anchors.fill: parent; color: suggestion.down ? Theme.well : "#fff3c9"; outline: Theme.gold }
        Icon { x: 10; y: 10; icon: suggestion.icon; size: 64 }
        Label { x: 86; y: 12; width: parent.width - 140; textKey: suggestion.nameKey; align: Text.AlignLeft }

        Label {
            x: 86; y: 44
            width: parent.width - 140
            textKey: suggestion.textKey
            size: Theme.small
            color: Theme.inkSoft
            align: Text.AlignLeft
            wrap: true
        }

        Icon { x: parent.width - 48; y: 24; icon: "ui/more"; size: 36 }
    }

    titleKey: "offline.title"

    // No larger than its room, so that its beams stay off the title.
    Glory {
        width: parent.width
        height: 170
        size: 170

        Icon { anchors.centerIn: parent; icon: "rewards/money"; size: 130 }
    }

    Column {
        width: parent.width

        Label { width: parent.width; textKey: "offline.earned"; color: Theme.inkSoft }
        Label { width: parent.width; control: "incomeText"; size: 52 }
    }

    Item {
        width: parent.width
        height: 56

        Icon { icon: "ui/time-away"; size: 56 }
        Label { x: 68; width: parent.width - x; control: "timeText"; value: text.replace(/^<.*> /, ""); align: Text.AlignLeft }
        Bar { x: 68; y: 32; width: parent.width - x; control: "progressBar"; color: Theme.primary }
    }

    Row {
        spacing: Theme.gap

        GameButton { width: 200; control: "collectButton"; textKey: "offline.collect" }
        VideoButton { width: 224; control: "doubleButton"; textKey: "offline.double" }
    }

    Suggestion { control: "extraIncome"; icon: "rewards/extra-income"; nameKey: "reward.extraIncome"; textKey: "offline.extraIncome" }
    Suggestion { control: "extraOffline"; icon: "rewards/extra-offline"; nameKey: "reward.extraOffline"; textKey: "offline.extraOffline" }
}
