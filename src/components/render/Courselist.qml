import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Fairlink

// The row renderer of a course list (courselist): the course's name, then its
// city and state, with the distance when the search was by position. Long
// names wrap: a member tells two courses of one club apart by the name's end.
// Rows alternate their tints; normal, hovered and selected rows look the same.
ItemDelegate {
    id: row

    required property int index
    required property string courseName
    required property string place
    required property string distance
    readonly property bool selected: ListView.isCurrentItem
    // The distance's unit in the member's language, given by the list.
    property string distanceUnit: "mi"
    readonly property string distanceText: distance !== "" ? distance + " " + distanceUnit : ""

    objectName: "courselist_" + (index + 1)
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: Math.max(Theme.listRowHeight, implicitContentHeight + topPadding + bottomPadding)
    topPadding: Theme.rowPadding
    bottomPadding: Theme.rowPadding
    hoverEnabled: false
    Accessible.role: Accessible.ListItem
    Accessible.name: courseName + (place !== "" ? ", " + place : "")
                     + (distanceText !== "" ? ", " + distanceText : "")
    // A tap selects the row in the screen's list, which opens the course.
    onClicked: if (ListView.view) ListView.view.model.select(index)
    // A list row offers a screen reader no Press of its own; this one does.
    Accessible.onPressAction: row.clicked()

    contentItem: RowLayout {
        spacing: Theme.rowSpacing
        ColumnLayout {
            spacing: Theme.rowLineSpacing
            Layout.fillWidth: true
            Text {
                objectName: "CourseName"
                text: row.courseName
                textFormat: Text.PlainText
                font.pixelSize: Theme.fontSize
                font.bold: true
                color: Theme.text
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Text {
                objectName: "Place"
                text: row.place
                textFormat: Text.PlainText
                visible: text !== ""
                font.pixelSize: Theme.smallFontSize
                color: Theme.mutedText
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
        Text {
            objectName: "Distance"
            text: row.distanceText
            textFormat: Text.PlainText
            visible: text !== ""
            font.pixelSize: Theme.smallFontSize
            color: Theme.mutedText
        }
    }
    background: Rectangle {
        color: Theme.rowTint(row.index)
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.rule
        }
    }
}
