import QtQuick
import "kit"

// Low enough to leave the largest footprint free.
Group {
    Row {
        x: -width / 2
        y: 50
        spacing: Theme.margin

        RoundButton { control: "cancelButton"; size: 60; color: Theme.danger; icon: "ui/close" }
        RoundButton { control: "applyButton"; size: 60; color: Theme.buy; icon: "builder/apply" }
    }
}
