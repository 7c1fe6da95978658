import QtQuick
import "kit"

VisitorMarker { icon: "ui/watch"; color: Theme.video }
