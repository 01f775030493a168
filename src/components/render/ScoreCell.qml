import QtQuick
import QtQuick.Controls.Basic
import Fairlink

// One cell of a scorecard: its text in the look of its classes ("s_cell
// s_cell_gross s_birdie", "s_cell s_cell_gir s_cell_y", ...), read out as the
// whole column ("hole 7, par 4, score 5").
Rectangle {
    id: cell

    required property Control control
    required property string spoken
    property bool header: false

    readonly property string classes: control.styleName

    visible: control.visible
    implicitWidth: Theme.cellWidth
    implicitHeight: Theme.cellHeight
    border.width: 1
    border.color: Theme.rule
    color: Theme.cellColor(classes)

    Accessible.role: Accessible.StaticText
    Accessible.name: spoken

    Label {
        anchors.centerIn: parent
        text: cell.control.text
        textFormat: Text.PlainText
        font.pixelSize: Theme.cellFontSize
        font.bold: Theme.cellBold(cell.classes)
        color: Theme.cellTextColor(cell.classes)
        Accessible.ignored: true
    }
}
