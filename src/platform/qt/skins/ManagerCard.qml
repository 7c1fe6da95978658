import QtQuick
import "kit"

// An AssignManagerView.
Card {
    id: root

    component Grade: Group {
        id: grade

        property int stars
        property color color

        width: parent.width
        height: 190

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.tint(grade.color, "#30ffffff") }
                GradientStop { position: 1; color: grade.color }
            }
        }

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }

            Label { height: 24; textKey: "manager.grade." + grade.control; size: Theme.small; color: Theme.light }
            Item { width: 6; height: 1 }
            Repeater { model: grade.stars; Icon { icon: "ui/star"; size: 23 } }
        }
    }

    component Bonus: Item {
        id: bonus

        property string icon
        property string caption
        property string value
        property color color

        x: 10
        width: parent.width - 2 * x
        height: 50

        Icon { anchors.verticalCenter: parent.verticalCenter; icon: bonus.icon; size: 32 }
        Label { x: 38; width: parent.width - x; control: bonus.value; size: Theme.large; color: bonus.color; align: Text.AlignLeft }
        Label { x: 38; y: 27; width: parent.width - x; control: bonus.caption; size: Theme.small; color: Theme.inkSoft; align: Text.AlignLeft }
    }

    Grade { control: "simple"; stars: 1; color: "#4e9c78" }
    Grade { control: "rare"; stars: 2; color: Theme.primary }
    Grade { control: "elite"; stars: 3; color: "#7a4fc9" }
    Grade { control: "legendary"; stars: 4; color: "#e8731a" }

    Item {
        id: picture

        anchors.horizontalCenter: parent.horizontalCenter
        y: 22
        width: 128
        height: 128

        ManagerPortrait { control: "managerIcon"; size: parent.width }
    }

    Badge { anchors.horizontalCenter: parent.horizontalCenter; y: -15; control: "assignedLabelState"; textKey: "manager.inCharge"; color: Theme.buy }
    Badge { anchors.horizontalCenter: parent.horizontalCenter; y: -15; control: "newLabelState"; textKey: "manager.candidate"; color: Theme.warning }

    Label {
        x: 10
        y: 198
        width: parent.width - 2 * x
        control: "nameText"
        onTextChanged: {
            pop.restart()
            stars.play()
        }
    }

    Bonus { y: 230; icon: "city/town"; caption: "bonusInCityCaptionText"; value: "bonusInCityText"; color: Qt.darker(Theme.buy, 1.2) }
    Bonus { y: 284; icon: "menu/trips"; caption: "bonusBusinessTripCaptionText"; value: "bonusBusinessTripText"; color: Theme.primary }

    Item {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
        height: 56

        Card {
            anchors.fill: parent
            control: "assignedLabelState"
            color: Theme.well
            raised: false

            Label { anchors { fill: parent; margins: 6 } value: "<sprite=0>" + Host.phrase("manager.collecting"); size: Theme.small; color: Theme.inkSoft }
        }

        GameButton { anchors.fill: parent; control: "assignButton"; textKey: "manager.assign" }
    }

    StarBurst { id: stars; anchors.centerIn: picture; reach: 110 }
    Pop { id: pop; target: picture; peak: 1.12 }
}
