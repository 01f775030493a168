import QtQuick
import QtQuick.Controls.Basic
import Fairlink

// The action bar's buttons lie flat on the bar and light up while pressed.
Rectangle {
    property bool pressed: false

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget
    radius: Theme.actionBarButtonRadius
    color: pressed ? Theme.actionBarPressed : Theme.transparent
    border.color: Theme.actionBarButtonEdge
}
