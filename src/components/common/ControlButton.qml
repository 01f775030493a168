import QtQuick
import Fairlink

// A button bound to a screen control; skin picks one of the three button
// looks ("ButtSkin", "ButtSkin2", "ButtSkin3").
SkinButton {
    required property Control control

    objectName: control.name
    text: control.text
    visible: control.visible
    enabled: control.enabled
    Accessible.name: control.text
}
