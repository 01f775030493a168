import QtQuick
import Fairlink

// A text bound to a screen control: its text (always plain), whether it is
// shown, and its named style.
Text {
    required property Control control

    objectName: control.name
    text: control.text
    textFormat: Text.PlainText
    visible: control.visible
    color: Theme.textColor(control.styleName)
    font.bold: Theme.isBold(control.styleName)
    font.pixelSize: Theme.fontSize
    wrapMode: Text.Wrap
    Accessible.name: text
}
