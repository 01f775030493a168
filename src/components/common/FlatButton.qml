import QtQuick
import QtQuick.Controls.Basic
import Fairlink

// A button lying flat on a dark band (the action bar, an alert's title),
// lit while pressed.
ToolButton {
    id: button

    font.pixelSize: Theme.fontSize
    icon.color: Theme.actionBarText
    palette.buttonText: Theme.actionBarText
    background: ActionBarButtonBackground { pressed: button.down }
}
