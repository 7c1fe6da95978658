import QtQuick
import "kit"

VisitorMarker {
    icon: "currency/money"

    CoinBurst { control: "money" }
}
