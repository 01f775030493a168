import QtQuick
import QtQuick.Controls.Basic

// The action bar's buttons lie flat on the bar and light up while pressed.
Rectangle {
    implicitWidth: 40
    implicitHeight: 40
    radius: 4
    color: parent && parent.down ? "#40ffffff" : "transparent"
    border.color: "#30ffffff"
}
