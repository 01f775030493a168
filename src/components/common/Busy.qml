import QtQuick
import QtQuick.Controls.Basic
import Fairlink

// The screen's busy indicator, over the middle of the screen.
BusyIndicator {
    required property Control control

    objectName: "BusySpin"
    running: control.visible
    visible: control.visible
    anchors.centerIn: parent
    z: 100
    Accessible.name: "Busy"
}
