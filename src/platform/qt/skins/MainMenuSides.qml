import QtQuick
import "kit"

// What is free stands on the left, and what is for sale on the right.
Group {
    Group {
        anchors { fill: parent; margins: 8; topMargin: Theme.topBar + Theme.gap; bottomMargin: Theme.bottomBar + Theme.gap }
        control: "sideButtons"

        Column {
            spacing: Theme.gap

            SideButton {
                id: questButton

                control: "questButton"; icon: ""

                Group { width: questButton.size; height: width; control: "default"; Icon { anchors.centerIn: parent; icon: "menu/quests"; size: questButton.size * 0.76 } }

                Group {
                    width: questButton.size; height: width
                    control: "complete"

                    Icon { anchors.centerIn: parent; icon: "menu/quests"; size: questButton.size * 0.76 }
                    Icon { x: parent.width - 22; y: -6; icon: "menu/done"; size: 28 }
                }
            }

            SideButton { control: "dailyPackButton"; icon: "menu/daily" }

            SideButton {
                control: "rouletteButton"; icon: "menu/roulette"

                Badge { anchors.right: parent.right; anchors.rightMargin: -4; y: -2; control: "indicator" }
            }

            SideButton {
                control: "extraIncomeAdButton"; icon: "menu/income-video"; color: Theme.video

                Pill { anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 16; control: "timer"; label: "timerText" }
            }

            SideButton { control: "cruiseShipButton"; icon: "menu/cruise"; color: Theme.video }

            SideButton { control: "bargaIcon"; icon: "visitors/barge"; color: Theme.video }

            // An offered boost can be tapped; a running one shows its time left.
            Group {
                id: boostsPanel

                control: "boostsView"
                implicitWidth: 58
                implicitHeight: boostColumn.height

                Group {
                    id: boostList

                    anchors.fill: parent
                    control: "boosts"

                    Column {
                        id: boostColumn

                        spacing: Theme.gap

                        Repeater {
                            model: boostList.rowModel

                            Pressable {
                                id: boost

                                // An offer beats gently until it is taken or gone.
                                property real pulse: 1

                                child: index
                                implicitWidth: 58
                                implicitHeight: 62
                                // As a SideButton steps aside from a panel.
                                readonly property bool aside: Theme.underCover(boost.touchArea, [y, boostsPanel.y])

                                opacity: aside ? 0 : alpha
                                enabled: blocks && !aside

                                SequentialAnimation on pulse {
                                    running: boost.interactable && boost.visible
                                    loops: Animation.Infinite
                                    onRunningChanged: if (!running) boost.pulse = 1

                                    NumberAnimation { to: 1.1; duration: 600; easing.type: Easing.InOutSine }
                                    NumberAnimation { to: 1; duration: 600; easing.type: Easing.InOutSine }
                                }

                                Rectangle { y: 4; width: 58; height: 58; radius: 29; scale: boost.pulse; color: Qt.darker(Theme.video, 1.3) }

                                Rectangle {
                                    scale: boost.pulse
                                    y: boost.down ? 3 : 0
                                    width: 58
                                    height: 58
                                    radius: 29
                                    color: Theme.video
                                    border { width: 3; color: Theme.light }

                                    Icon { anchors.centerIn: parent; control: "icon"; size: 44 }
                                }

                                Group {
                                    id: timer

                                    anchors.horizontalCenter: parent.horizontalCenter
                                    y: parent.height - 16
                                    width: timeLabel.implicitWidth + 16
                                    height: 24
                                    control: "timerText"

                                    Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.ink; border { width: 2; color: Theme.light } }
                                    Label { id: timeLabel; anchors.centerIn: parent; value: timer.text; size: Theme.small; color: Theme.light }
                                }
                            }
                        }
                    }
                }
            }
        }

        Column {
            anchors.right: parent.right
            spacing: 8

            SideButton { anchors.right: parent.right; control: "specialOfferButton"; icon: "menu/offer"; color: Theme.gold }
            SideButton { anchors.right: parent.right; control: "extraIncomeButton"; icon: "rewards/extra-income"; size: 48 }
            SideButton { anchors.right: parent.right; control: "extraOfflineButton"; icon: "rewards/extra-offline"; size: 48 }
            SideButton { anchors.right: parent.right; control: "noAdsButton"; icon: "rewards/no-ads"; size: 48 }
            SideButton { anchors.right: parent.right; control: "crossPromoButton"; icon: "menu/promo"; size: 48 }
        }
    }
}
