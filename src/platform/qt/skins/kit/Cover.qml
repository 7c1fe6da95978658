import QtQuick

// Marks a panel as lying over the map while `standing`: a button that floats over the map steps aside while any
// such panel covers it, wholly or in part (see Theme.underCover). `above` is how far the panel's pieces reach up past
// its top edge.
Item {
    id: root

    required property Item panel
    property bool standing: false
    property real above: 0
    // The shown group whose moves carry the panel, such as a screen's root as it slides in.
    property Item carrier: null
    // Whether a scrim dims all else while it stands, the bars of the main menu among them.
    property bool dims: false

    // Whether the panel lies over any part of the item.
    function covers(item) {
        void [carrier ? carrier.shift : 0, carrier ? carrier.zoom : 0, panel.shift, panel.zoom, panel.y, panel.height, panel.width]
        const corner = item.mapToItem(panel, 0, 0)
        const far = item.mapToItem(panel, item.width, item.height)
        return corner.x < panel.width && far.x > 0 && corner.y < panel.height && far.y > -above
    }

    // Whether the panel lies over any part of the area, given in the item's units.
    function overlaps(item, area) {
        void [carrier ? carrier.shift : 0, carrier ? carrier.zoom : 0, panel.shift, panel.zoom, panel.y, panel.height, panel.width]
        const corner = item.mapToItem(panel, area.x, area.y)
        const far = item.mapToItem(panel, area.x + area.width, area.y + area.height)
        return corner.x < panel.width && far.x > 0 && corner.y < panel.height && far.y > -above
    }

    onStandingChanged: Theme.stand(root, standing)
    Component.onCompleted: Theme.stand(root, standing)
    Component.onDestruction: Theme.stand(root, false)
}
