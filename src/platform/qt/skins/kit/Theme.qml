pragma Singleton
import QtQuick

// The colours, type sizes and measures of every skin. Lengths are design pixels.
QtObject {
    readonly property color ink: "#33405c"
    readonly property color inkSoft: "#6f7b96"
    readonly property color light: "#fffdf7"
    readonly property color panel: "#fff8e8"
    readonly property color card: "#ffffff"
    readonly property color well: "#f0e6cf"
    readonly property color edge: "#e0d2b2"
    readonly property color shadow: "#301c2b4d"
    readonly property color scrim: "#a0182440"
    // Behind light text that lies directly on the world.
    readonly property color glass: "#d02d4a8a"

    readonly property color buy: "#3db85c"
    readonly property color video: "#8d63d8"
    readonly property color primary: "#3684e6"
    readonly property color research: "#1ea8a0"
    readonly property color warning: "#ff9630"
    readonly property color danger: "#ee4b47"
    readonly property color gold: "#ffc531"
    readonly property color goldInk: "#7a4d00"
    readonly property color lightGold: "#ffe9a0"
    readonly property color disabled: "#b4b9c4"

    readonly property string font: "Comfortaa"
    // The least size of any text: in a phone's window of 360x640 it stands 11 px high, the least that reads well.
    readonly property int small: 17
    readonly property int body: 19
    readonly property int large: 23
    readonly property int title: 28
    readonly property int huge: 40

    // The width of the column that screens keep to in a wide window.
    readonly property int column: 540
    readonly property int gap: 12
    readonly property int margin: 20
    readonly property int radius: 18
    // The least side of a button's touch area, in window pixels rather than design pixels: a finger's width on a
    // phone whatever the window's scale.
    readonly property int touch: 48
    // The room that the main menu's bars take at the top and the bottom.
    readonly property int topBar: 76
    readonly property int bottomBar: 96
    readonly property int quick: 110

    // What "<sprite=N>" stands for in a text.
    readonly property var inlineIcons: ["currency/money", "currency/diamond", "currency/project"]

    // Where collected coins fly to. The main menu sets it.
    property Item wallet: null
    // The panels that lie over the map now, each a Cover. A button floating over the map that one of them covers,
    // wholly or in part, steps aside until it has gone, so that no half of a button is left to be tapped beside it.
    property var covers: []

    function stand(cover, standing) {
        const others = covers.filter(each => each !== cover)
        covers = standing ? others.concat([cover]) : others
    }

    // Whether a panel covers any part of the item. Mapping follows no move by itself, so a binding names the places
    // that it depends on: `Theme.underCover(button, [x, y])`.
    function underCover(item, places) {
        return covers.some(cover => cover.covers(item))
    }

    // Whether a panel lies over any part of the area, given in the item's units.
    function coversArea(item, area) {
        return covers.some(cover => cover.overlaps(item, area))
    }

    // Whether a dialog's scrim dims the screen now.
    readonly property bool dimmed: covers.some(cover => cover.dims)
}
