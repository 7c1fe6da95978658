import QtQuick
import "kit"

Sheet {
    titleKey: "settings.title"
    contentHeight: column.height
    bottomRoom: Theme.bottomBar + 40

    // One row of a setting: an icon, its name, and an on/off switch whose knob the game slides across.
    component SwitchRow: Card {
        id: row

        property string icon
        property string textKey
        property alias control: toggle.control

        width: parent.width
        height: 72

        Icon { x: 14; anchors.verticalCenter: parent.verticalCenter; icon: row.icon; size: 44 }
        Label { x: 70; width: parent.width - x - 110; anchors.verticalCenter: parent.verticalCenter; textKey: row.textKey; size: Theme.large; align: Text.AlignLeft }

        Pressable {
            id: toggle

            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            width: 76
            height: 44

            Group {
                id: knob

                control: "knob"
                // The knob's offset, from 0 (off) to 32 (on), tells the track's colour too.
                readonly property real share: Math.max(0, Math.min(1, knob.shift.x / 32))
            }

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: Qt.tint(Theme.disabled, Qt.rgba(Theme.buy.r, Theme.buy.g, Theme.buy.b, knob.share))
                border { width: 2; color: Qt.darker(color, 1.15) }
            }

            Rectangle {
                x: 4 + knob.shift.x
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 36
                radius: 18
                color: Theme.light
                border { width: 1; color: Theme.edge }
            }
        }
    }

    Column {
        id: column

        width: parent.width
        spacing: Theme.gap

        Group {
            width: parent.width
            height: rows.height
            control: "audioSettingsView"

            Column {
                id: rows

                width: parent.width
                spacing: Theme.gap

                SwitchRow { icon: "settings/music"; textKey: "settings.music"; control: "soundToggleButton" }
                SwitchRow { icon: "settings/sound"; textKey: "settings.sound"; control: "audioToggleButton" }
            }
        }

        GameButton {
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width
            height: 64
            control: "communityButton"
            textKey: "settings.community"
            icon: "settings/community"
            color: Theme.primary
        }

        Card {
            width: parent.width
            height: 124
            color: Theme.well
            raised: false

            Label { x: 16; y: 10; width: parent.width - 32; height: 24; textKey: "settings.support"; size: Theme.body; align: Text.AlignLeft }
            Label { x: 16; y: 38; width: parent.width - 184; height: 30; control: "deviceIdText"; size: Theme.body; color: Theme.inkSoft; align: Text.AlignLeft }
            Label { x: 16; y: 72; width: parent.width - 184; height: 44; textKey: "settings.supportHint"; size: Theme.small; color: Theme.inkSoft; align: Text.AlignLeft; wrap: true }

            GameButton {
                anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                width: 144
                height: 58
                control: "copyButton"
                textKey: "settings.copy"
                textSize: Theme.small
                color: Theme.research
            }
        }
    }
}
