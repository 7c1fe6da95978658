import QtQuick
import "kit"

// Factory, delivery or city on the trading-city screen. The three output bars share one scale, so they can be compared.
Card {
    id: root

    property string titleKey
    // The shortest of the three bars.
    property real weakest: 0
    // Drawn behind the part's own icon, which then becomes a badge on it.
    property string building
    // Room for the title. A card that carries a line beside its title gives less.
    property real titleWidth: 118
    readonly property real output: bar.fill
    readonly property bool bottleneck: output === weakest && weakest < 1
    readonly property real barLeft: 84
    readonly property real barRight: width - 150

    function celebrate(newStep) {
        pop.restart()
        if (newStep) stars.play()
    }

    implicitHeight: 80
    color: bottleneck ? Qt.tint(Theme.card, Qt.alpha(Theme.warning, 0.18)) : Theme.card
    outline: bottleneck ? Theme.warning : Theme.edge

    Behavior on color { ColorAnimation { duration: Theme.quick } }

    Item {
        id: picture

        x: 10
        y: 8
        width: 64
        height: 64

        Icon { anchors.fill: parent; icon: root.building }

        Icon {
            anchors { right: parent.right; bottom: parent.bottom; margins: root.building ? -4 : 0 }
            control: "iconImage"
            size: root.building ? 38 : parent.width
        }
    }

    Label { x: root.barLeft + 2; y: 10; width: root.titleWidth; height: 26; textKey: root.titleKey; align: Text.AlignLeft }

    Bar {
        id: bar

        x: root.barLeft
        y: 42
        width: root.barRight - x
        height: 29
        control: "output"
        color: root.bottleneck ? Theme.warning : Qt.tint(Theme.primary, "#90ffffff")

        Behavior on value { NumberAnimation { duration: Theme.quick } }

        Label {
            anchors { fill: parent; leftMargin: 14; rightMargin: 14 }
            control: "productionText"
            align: Text.AlignLeft
        }
    }

    // Over whatever the card holds, such as the lines of a delivery.
    Badge {
        x: root.barLeft - 4
        y: -14
        z: 1
        visible: root.bottleneck
        textKey: "cityScreen.bottleneck"
        textSize: Theme.small
        height: 25

        SequentialAnimation on scale {
            running: root.bottleneck && root.visible
            loops: Animation.Infinite

            NumberAnimation { to: 1.08; duration: 500; easing.type: Easing.InOutSine }
            NumberAnimation { to: 1; duration: 500; easing.type: Easing.InOutSine }
        }
    }

    StarBurst { id: stars; anchors.centerIn: picture; z: 1 }
    Pop { id: pop; target: picture; peak: 1.15 }
}
