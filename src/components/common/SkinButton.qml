import QtQuick
import QtQuick.Controls.Basic
import Fairlink

// A button in one of the three button skins ("ButtSkin" green, "ButtSkin2"
// blue, "ButtSkin3" red), its label wrapping rather than cut short. A
// selected "ButtSkin" button looks as it does at rest.
Button {
    id: button

    property string skin: "ButtSkin"

    font.pixelSize: Theme.fontSize
    // Room for the shadows below the face, and for a label that wraps.
    topPadding: Theme.buttonShadowInset + Theme.buttonLabelPadding
    bottomPadding: Theme.buttonShadowInset + Theme.buttonShadowOffset + Theme.buttonLabelPadding
    leftPadding: Theme.buttonSidePadding
    rightPadding: Theme.buttonSidePadding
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
