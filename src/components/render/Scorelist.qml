import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Fairlink

// The row renderer of the scoring history (scorelist): the date with the
// edited ("#") and calculation ("*") marks, the course, and the gross score,
// differential and holes played under their captions. A score that does not
// count for the handicap shows in red (its style "redf"). Rows alternate
// their tints. Its eleven texts are plain Text items rather than Labels: a
// Label's style lookups made a fifth of the cost of making a row, and a
// screenful of rows is made before a history's first frame.
ItemDelegate {
    id: row

    required property int index
    required property string useDate
    required property string courseName
    required property string grossScore
    required property string differential
    required property string holesPlayed
    required property string editedTag
    required property string calc
    required property string oos
    required property string spoken
    required property string dateCaption
    required property string scoreCaption
    required property string differentialCaption
    required property string holesCaption

    readonly property color valueColor: Theme.textColor(oos)

    objectName: "scorelist_" + (index + 1)
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: Math.max(Theme.listRowHeight, implicitContentHeight + topPadding + bottomPadding)
    Accessible.role: Accessible.ListItem
    Accessible.name: spoken
    // A tap selects the row in the screen's list, which opens the score.
    onClicked: if (ListView.view) ListView.view.model.select(index)
    // A list row offers a screen reader no Press of its own; this one does.
    Accessible.onPressAction: row.clicked()

    contentItem: GridLayout {
        columns: 4
        columnSpacing: 6
        rowSpacing: 2

        Text {
            text: row.dateCaption
            textFormat: Text.PlainText
            font.pixelSize: Theme.smallFontSize
            color: Theme.mutedText
        }
        Text {
            objectName: "UseDate"
            text: row.useDate
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontSize
            font.bold: true
            color: row.valueColor
            Layout.fillWidth: true
        }
        Text {
            text: row.scoreCaption
            textFormat: Text.PlainText
            font.pixelSize: Theme.smallFontSize
            color: Theme.mutedText
        }
        Text {
            objectName: "ScoreGrossScore"
            text: row.grossScore
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontSize
            font.bold: true
            color: row.valueColor
            horizontalAlignment: Text.AlignRight
            Layout.minimumWidth: 28
        }

        RowLayout {
            spacing: Theme.tagSpacing
            Layout.columnSpan: 2
            Layout.fillWidth: true
            Text {
                objectName: "EditedTag"
                text: row.editedTag
                textFormat: Text.PlainText
                visible: text !== ""
                font.pixelSize: Theme.fontSize
                font.bold: true
                color: Theme.orange
            }
            Text {
                objectName: "Calc"
                text: row.calc
                textFormat: Text.PlainText
                visible: text !== ""
                font.pixelSize: Theme.fontSize
                font.bold: true
                color: Theme.green
            }
            Text {
                objectName: "ScoreCourseName"
                text: row.courseName
                textFormat: Text.PlainText
                font.pixelSize: Theme.smallFontSize
                color: row.valueColor
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
        Text {
            text: row.differentialCaption
            textFormat: Text.PlainText
            font.pixelSize: Theme.smallFontSize
            color: Theme.mutedText
        }
        Text {
            objectName: "ScoreDifferential"
            text: row.differential
            textFormat: Text.PlainText
            font.pixelSize: Theme.smallFontSize
            color: row.valueColor
            horizontalAlignment: Text.AlignRight
        }

        Item { Layout.columnSpan: 2; Layout.fillWidth: true; implicitHeight: 1 }
        Text {
            text: row.holesCaption
            textFormat: Text.PlainText
            font.pixelSize: Theme.smallFontSize
            color: Theme.mutedText
        }
        Text {
            objectName: "ScoreHolesPlayed"
            text: row.holesPlayed
            textFormat: Text.PlainText
            font.pixelSize: Theme.smallFontSize
            color: row.valueColor
            horizontalAlignment: Text.AlignRight
        }
    }
    background: Rectangle {
        // Hovered and pressed rows keep their tint.
        color: Theme.rowTint(row.index)
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.rule
        }
    }
}
