import QtQuick
import TenCities

// The base of the kit and the root of every skin. With `control` or `child` it appears, fades and moves with that
// scene object, and the items inside it look their controls up from there. To repeat over a ChildList:
//
//     Group { id: list; control: "rewards"; Row { Repeater { model: list.rowModel; Card { child: index } } } }
ControlItem {
    id: group

    // Set by an enclosing Scroller while the group lies out of its view, so that the renderer skips it.
    property bool culled: false

    visible: shown
    opacity: culled ? 0 : alpha
    enabled: blocks
    scale: zoom
    rotation: turn
    transform: Translate { x: group.shift.x; y: group.shift.y }
}
