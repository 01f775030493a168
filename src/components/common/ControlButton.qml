import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Fairlink

// A button bound to a screen control; skin picks one of the three button looks.
Button {
    id: button

    required property Control control
    property string skin: "ButtSkin"

    objectName: control.objectName
    text: control.text
    visible: control.visible
    enabled: control.enabled
    Accessible.name: control.text
    font.pixelSize: Theme.fontSize
    implicitHeight: Theme.touchTarget
    leftPadding: 12
    rightPadding: 12

    readonly property color family: skin === "ButtSkin2" ? Theme.blue : skin === "ButtSkin3" ? Theme.red : Theme.green
    readonly property bool grey: !enabled && skin !== "ButtSkin2"

    contentItem: Label {
        text: button.text
        textFormat: Text.PlainText
        font: button.font
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        color: !button.enabled ? "#9a9a9a" : button.down ? "#202020" : "white"
    }
    background: Rectangle {
        radius: 6
        gradient: Gradient {
            GradientStop { position: 0; color: button.grey ? "#d0d0d0" : Qt.lighter(button.family, button.down ? 1.0 : 1.35) }
            GradientStop { position: 1; color: button.grey ? "#b8b8b8" : Qt.darker(button.family, button.down ? 1.5 : 1.0) }
        }
        border.color: Qt.darker(button.family, 1.6)
        border.width: 1
    }
}
