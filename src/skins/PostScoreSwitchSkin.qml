import QtQuick
import QtQuick.Controls.Basic
import Fairlink

// The posting forms' switch, bound to a screen switch: "Yes" on the track
// when it is on, "No" when it is off. Its caption is a label beside it; the
// caption is also its accessible name.
Switch {
    id: toggle

    required property SwitchControl control
    property string accessibleName: control.name

    objectName: control.name
    checked: control.checked
    visible: control.visible
    enabled: control.enabled
    padding: 0
    implicitWidth: 80
    implicitHeight: Theme.touchTarget
    Accessible.name: accessibleName
    onToggled: control.checked = checked

    contentItem: Item {}
    indicator: Rectangle {
        implicitWidth: 76
        implicitHeight: 32
        x: (toggle.width - width) / 2
        y: (toggle.height - height) / 2
        radius: height / 2
        color: toggle.checked ? Theme.green : Theme.switchOff
        border.color: toggle.checked ? Theme.darkGreen : Theme.switchOffEdge

        Label {
            objectName: "SwitchState"
            text: toggle.checked ? "Yes" : "No"
            textFormat: Text.PlainText
            font.pixelSize: Theme.smallFontSize
            font.bold: true
            color: toggle.checked ? Theme.lightText : Theme.text
            anchors.verticalCenter: parent.verticalCenter
            x: toggle.checked ? 10 : parent.width - width - 10
        }
        Rectangle {
            width: 26
            height: 26
            radius: 13
            anchors.verticalCenter: parent.verticalCenter
            x: toggle.checked ? parent.width - width - 3 : 3
            color: toggle.down ? Theme.switchKnobPressed : Theme.switchKnob
            border.color: Theme.switchKnobEdge
        }
    }
}
