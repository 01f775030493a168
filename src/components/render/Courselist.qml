import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Fairlink

// The row renderer of a course list (courselist): the course's name, then its
// city and state, with the distance when the search was by position. Rows
// alternate their tints; the selected row and a hovered one stand out.
ItemDelegate {
    id: row

    required property int index
    required property string courseName
    required property string place
    required property string distance
    readonly property bool selected: ListView.isCurrentItem
    // "%1 mi", in the member's language.
    property string distanceFormat: "%1 mi"

    objectName: "courselist_" + (index + 1)
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: Math.max(56, implicitContentHeight + topPadding + bottomPadding)
    highlighted: selected
    Accessible.role: Accessible.ListItem
    Accessible.name: courseName + (place !== "" ? ", " + place : "")
                     + (distance !== "" ? ", " + distanceFormat.arg(distance) : "")
    // A tap selects the row in the screen's list, which opens the course.
    onClicked: if (ListView.view) ListView.view.model.select(index)

    contentItem: RowLayout {
        spacing: 8
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            Label {
                text: row.courseName
                textFormat: Text.PlainText
                font.pixelSize: Theme.fontSize
                font.bold: true
                color: row.selected ? "white" : Theme.text
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            Label {
                text: row.place
                textFormat: Text.PlainText
                visible: text !== ""
                font.pixelSize: Theme.smallFontSize
                color: row.selected ? "white" : Theme.mutedText
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
        Label {
            text: row.distanceFormat.arg(row.distance)
            textFormat: Text.PlainText
            visible: row.distance !== ""
            font.pixelSize: Theme.smallFontSize
            color: row.selected ? "white" : Theme.mutedText
        }
    }
    background: Rectangle {
        color: row.selected ? Theme.green
                            : row.hovered || row.down ? Qt.darker(Theme.rowTint2, 1.08)
                                                      : row.index % 2 === 0 ? Theme.rowTint1 : Theme.rowTint2
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.rule
        }
    }
}
