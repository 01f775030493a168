import QtQuick
import QtQuick.Controls.Basic
import Fairlink

// The screen's busy indicator, over the middle of the screen on a shade of
// its own, so it never sits on bare text. Built when the screen first shows it.
ShownLater {
    required property Control control

    objectName: "BusySpin"
    shown: control.visible
    anchors.centerIn: parent
    z: 100

    sourceComponent: BusyIndicator {
        // Runs while its holder shows it.
        running: parent !== null && parent.visible
        padding: 12
        Accessible.name: qsTr("Busy")

        background: Rectangle {
            color: Theme.busyBackdrop
            radius: Theme.busyRadius
            border.color: Theme.rule
        }
    }
}
