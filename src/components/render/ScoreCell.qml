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

    function has(name) {
        return Theme.hasStyle(classes, name)
    }

    visible: control.visible
    implicitWidth: 30
    implicitHeight: 28
    border.width: 1
    border.color: Theme.rule
    color: has("s_cell_in") ? "#dfe9d9"
         : has("s_cell_hole") ? Theme.darkGreen
         : has("s_eagle2") ? "#f2c500"
         : has("s_eagle") ? "#f7dc55"
         : has("s_birdie") ? "#cfe3f7"
         : has("s_par") ? "#ffffff"
         : has("s_bogey") ? "#f5dcdc"
         : has("s_double") ? "#ebb4b4"
         : has("s_other") ? "#d98484"
         : "#ffffff"

    Accessible.role: Accessible.StaticText
    Accessible.name: spoken

    Label {
        anchors.centerIn: parent
        text: cell.control.text
        textFormat: Text.PlainText
        font.pixelSize: Theme.smallFontSize + 1
        font.bold: cell.has("s_cell_in") || cell.has("s_cell_hole") || cell.has("s_eagle2") || cell.has("s_eagle")
        color: cell.has("s_cell_hole") ? "white"
             : cell.has("s_cell_y") ? Theme.green
             : cell.has("s_cell_n") ? Theme.red
             : Theme.text
        Accessible.ignored: true
    }
}
