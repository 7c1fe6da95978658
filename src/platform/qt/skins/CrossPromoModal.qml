import QtQuick
import "kit"

Dialog {
    titleKey: "promo.title"
    closeButton: "closeButton"
    color: Theme.research

    Icon { anchors.horizontalCenter: parent.horizontalCenter; icon: "settings/lighthouse"; size: 132 }
    Label { width: parent.width; control: "appNameText"; size: Theme.title }
    Label { width: parent.width; textKey: "promo.text"; wrap: true }

    GameButton {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 280
        control: "showAppButton"
        textKey: "promo.open"
        color: Theme.buy
    }
}
