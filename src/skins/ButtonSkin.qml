import QtQuick
import Fairlink

// The look of a button in one of the three skins ("ButtSkin" green,
// "ButtSkin2" blue, "ButtSkin3" red): a gradient fill over two drop shadows.
// Pressed, the fill darkens and the shadows come in close, as if the button
// were pushed into the screen; disabled, the green and red fills turn grey.
Item {
    id: skinItem

    property string skin: "ButtSkin"
    property bool down: false
    property bool enabledLook: true

    readonly property int shadowOffset: down ? Theme.buttonPressedShadowOffset : Theme.buttonShadowOffset
    readonly property bool flat: !enabledLook && Theme.greysWhenDisabled(skin)

    implicitHeight: Theme.buttonHeight
    implicitWidth: 2 * Theme.buttonHeight

    // The far shadow: wide and faint.
    Rectangle {
        objectName: "FarShadow"
        x: fill.x - 1
        y: fill.y + skinItem.shadowOffset
        width: fill.width + 2
        height: fill.height + 1
        radius: Theme.buttonRadius + 1
        color: Theme.buttonFarShadow
        visible: !skinItem.flat
    }
    // The near shadow: tight and dark.
    Rectangle {
        objectName: "NearShadow"
        x: fill.x
        y: fill.y + Math.ceil(skinItem.shadowOffset / 2)
        width: fill.width
        height: fill.height
        radius: Theme.buttonRadius
        color: Theme.buttonNearShadow
        visible: !skinItem.flat
    }
    Rectangle {
        id: fill
        objectName: "Fill"
        x: Theme.buttonShadowInset
        // Pressed in, the face sinks towards its shadow.
        y: Theme.buttonShadowInset + (skinItem.down ? Theme.buttonShadowOffset - Theme.buttonPressedShadowOffset : 0)
        width: parent.width - 2 * Theme.buttonShadowInset
        height: parent.height - 2 * Theme.buttonShadowInset - Theme.buttonShadowOffset
        radius: Theme.buttonRadius
        border.width: 1
        border.color: Theme.buttonEdge(skinItem.skin, skinItem.enabledLook)
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.buttonTop(skinItem.skin, skinItem.down, skinItem.enabledLook) }
            GradientStop { position: 1; color: Theme.buttonBottom(skinItem.skin, skinItem.down, skinItem.enabledLook) }
        }
    }
}
