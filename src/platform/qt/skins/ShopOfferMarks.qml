import QtQuick
import "kit"

// What lies on an offer's banner: the discount, the countdown and the info button.
Item {
    Badge { x: 6; y: 12; rotation: -10; label: "badgeOffText"; textSize: Theme.large }
    // Far enough in from the edge that a finger's touch around it stays on the banner.
    RoundButton { x: Math.min(parent.width - 30, parent.width - Math.max(size, reach) / 2) - size / 2 - faceX; y: 10 - faceY; control: "infoButton"; icon: "shop/info"; size: 40; color: Theme.warning }

    Rectangle {
        x: 12
        y: parent.height - 42
        width: 166
        height: 32
        radius: 16
        color: Theme.ink

        Icon { x: 6; y: 5; icon: "shop/clock"; size: 22 }
        Label { x: 34; width: 122; height: parent.height; control: "timeLeftText"; size: Theme.small; color: Theme.light; align: Text.AlignLeft }
    }
}
