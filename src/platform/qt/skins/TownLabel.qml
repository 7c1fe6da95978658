import QtQuick
import "kit"

Group {
    // The effect is also played when an empty label is merely shown. This item hears of a burst before `coins` hears
    // that it is hidden, so coins fly only if some were waiting.
    CoinBurst { y: -27; control: "moneyParticleSystem"; armed: coins.shown }

    // In front of the town. With the factory in the middle of the view, only the coins fit under the top bar.
    StockLabel { y: 98 }

    Group {
        id: coins

        x: -width / 2
        y: -height
        width: 136
        height: 54
        control: "coinsState"
        onShownChanged: if (shown) arrival.restart()

        GameButton {
            id: button

            anchors.fill: parent
            control: "collectButton"
            color: Theme.gold
            radius: 24

            Rectangle { x: 4; y: 4; width: 40; height: 40; radius: 20; color: Theme.light }
            Icon { x: 6; y: 6; icon: "currency/money"; size: 36 }
            Label { anchors { fill: parent; leftMargin: 48; rightMargin: 12 } control: "coinsText"; size: Theme.large }
        }

        NumberAnimation { id: arrival; target: button; property: "scale"; from: 0.5; to: 1; duration: 260; easing.type: Easing.OutBack }
    }
}
