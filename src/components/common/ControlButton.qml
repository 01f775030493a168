import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Fairlink

// A button bound to a screen control; skin picks one of the three button
// looks ("ButtSkin", "ButtSkin2", "ButtSkin3"). A selected "ButtSkin" button
// looks as it does at rest.
Button {
    id: button

    required property Control control
    property string skin: "ButtSkin"

    objectName: control.objectName
    text: control.text
    visible: control.visible
    enabled: control.enabled
    Accessible.name: control.text
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSize
    // Room for the shadows below the face, and for a label that wraps.
    topPadding: Theme.buttonShadowInset + 4
    bottomPadding: Theme.buttonShadowInset + Theme.buttonShadowOffset + 4
    leftPadding: 12
    rightPadding: 12
    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)

    contentItem: Label {
        text: button.text
        textFormat: Text.PlainText
        font: button.font
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        color: Theme.buttonLabelColor(button.down, button.enabled)
    }
    background: ButtonSkin {
        skin: button.skin
        down: button.down
        enabledLook: button.enabled
    }
}
