import QtQuick

// A button that costs a video.
GameButton {
    color: Theme.video
    icon: "ui/watch"
}
