import QtQuick
import "kit"

VisitorMarker {
    icon: "rewards/money"

    CoinBurst { control: "money" }
    CoinBurst { control: "diamonds"; icon: "currency/diamond"; destination: null }
    CoinBurst { control: "briefcases"; icon: "rewards/briefcase"; destination: null }
}
