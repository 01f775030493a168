import QtQuick
import QtQuick.Controls.Basic
import Fairlink

// The spinning indicator itself, on a shade of its own; it runs while its
// holder shows it.
BusyIndicator {
    running: parent !== null && parent.visible
    padding: Theme.busyPadding
    Accessible.name: qsTr("Busy")

    background: Rectangle {
        color: Theme.busyBackdrop
        radius: Theme.busyRadius
        border.color: Theme.rule
    }
}
