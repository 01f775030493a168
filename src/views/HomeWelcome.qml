import QtQuick
import Fairlink

// The welcome panel of the home screen, for a newcomer; built the first time
// it is shown.
ColumnBox {
    id: part

    required property DefaultScreen screen

    Accessible.name: "Welcome"
    ControlLabel {
        control: part.screen.l_welcometitle
        font.bold: true
        font.pixelSize: Theme.titleFontSize
        color: Theme.darkGreen
        width: parent.width
    }
    ControlLabel { control: part.screen.l_welcometext; width: parent.width }
}
