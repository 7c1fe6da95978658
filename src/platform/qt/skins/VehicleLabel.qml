import QtQuick
import "kit"

Group {
    component Progress: Group {
        property alias color: bar.color

        x: -width / 2
        y: -height
        width: 40
        height: 12

        Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.light }
        Bar { id: bar; anchors { fill: parent; margins: 2 } control: "progressFill"; track: Theme.inkSoft }
    }

    Progress { control: "loadingState"; color: Theme.warning }
    Progress { control: "unloadingState"; color: Theme.buy }
}
