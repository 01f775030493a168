import QtQuick
import QtQuick.Controls.Basic
import Fairlink

// The screen's busy indicator, over the middle of the screen on a shade of
// its own, so it never sits on bare text.
BusyIndicator {
    id: spinner

    required property Control control

    objectName: "BusySpin"
    running: control.visible
    visible: control.visible
    anchors.centerIn: parent
    z: 100
    padding: 12
    Accessible.name: qsTr("Busy")

    background: Rectangle {
        color: Theme.busyBackdrop
        radius: Theme.busyRadius
        border.color: Theme.rule
    }
}
