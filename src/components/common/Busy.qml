import QtQuick
import Fairlink

// The screen's busy indicator, over the middle of the screen on a shade of
// its own, so it never sits on bare text. Built when the screen first shows it.
ShownLater {
    required property Control control

    objectName: "BusySpin"
    shown: control.visible
    anchors.centerIn: parent
    z: 100
    part: Qt.resolvedUrl("BusySpin.qml")
}
