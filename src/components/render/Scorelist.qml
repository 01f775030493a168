import QtQuick
import QtQuick.Templates as T
import Fairlink

// The row renderer of the scoring history (scorelist): the date with the
// edited ("#") and calculation ("*") marks, the course, and the gross score,
// differential and holes played under their captions. A score that does not
// count for the handicap shows in red (its style "redf"). Rows alternate
// their tints. Its eleven texts are plain Text items rather than Labels: a
// Label's style lookups made a fifth of the cost of making a row, and a
// screenful of rows is made before a history's first frame. The row is the
// bare template of an item delegate: the style's own text and background
// would be made only to be replaced.
T.ItemDelegate {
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
    implicitWidth: cells.implicitWidth + leftPadding + rightPadding
    implicitHeight: Math.max(Theme.listRowHeight, cells.implicitHeight + topPadding + bottomPadding)
    padding: 12
    Accessible.role: Accessible.ListItem
    Accessible.name: spoken
    // A tap selects the row in the screen's list, which opens the score.
    onClicked: if (ListView.view) ListView.view.model.select(index)
    // A list row offers a screen reader no Press of its own; this one does.
    Accessible.onPressAction: row.clicked()

    // The texts stand in four columns: the captions of the date, the date
    // (taking what the others leave), the captions of the figures, and the
    // figures. The second line's marks and course name span the first two
    // columns; a hidden mark takes no room, and the course name wraps. Each
    // line is as tall as its tallest text, and the shorter ones are centred
    // on it. Placed by arithmetic on the texts' own sizes: a grid layout
    // made a good part of the cost of making a row.
    Item {
        id: cells

        x: row.leftPadding
        y: row.topPadding
        width: row.availableWidth
        height: row.availableHeight

        readonly property int columnSpacing: 6
        readonly property int lineSpacing: 2
        readonly property real captionWidth: Math.max(scoreCaption.width, differentialCaption.width,
                                                      holesCaption.width)
        readonly property real figureWidth: Math.max(grossScore.width, differential.width, holesPlayed.width)
        readonly property real figureX: width - figureWidth
        readonly property real captionX: figureX - columnSpacing - captionWidth
        readonly property real dateX: dateCaption.width + columnSpacing
        // The marks and the course name share the first two columns.
        readonly property real spanWidth: captionX - columnSpacing
        readonly property real courseX: calc.visible ? calc.x + calc.width + Theme.tagSpacing
                                      : editedTag.visible ? editedTag.width + Theme.tagSpacing : 0

        readonly property real firstHeight: Math.max(dateCaption.implicitHeight, useDate.implicitHeight,
                                                     scoreCaption.implicitHeight, grossScore.implicitHeight)
        readonly property real secondY: firstHeight + lineSpacing
        readonly property real secondHeight: Math.max(editedTag.visible ? editedTag.implicitHeight : 0,
                                                      calc.visible ? calc.implicitHeight : 0,
                                                      courseName.implicitHeight,
                                                      differentialCaption.implicitHeight, differential.implicitHeight)
        readonly property real thirdY: secondY + secondHeight + lineSpacing
        // The third line's first two columns hold nothing but keep a line
        // one unit tall.
        readonly property real thirdHeight: Math.max(1, holesCaption.implicitHeight, holesPlayed.implicitHeight)

        implicitWidth: dateX + Math.ceil(Math.max(useDate.implicitWidth,
                                                  courseX + courseName.implicitWidth - dateX))
                       + columnSpacing + captionWidth + columnSpacing + figureWidth
        implicitHeight: thirdY + thirdHeight

        Text {
            id: dateCaption
            y: (cells.firstHeight - height) / 2
            width: Math.ceil(implicitWidth)
            text: row.dateCaption
            textFormat: Text.PlainText
            font.pixelSize: Theme.smallFontSize
            color: Theme.mutedText
        }
        Text {
            id: useDate
            objectName: "UseDate"
            x: cells.dateX
            y: (cells.firstHeight - height) / 2
            width: cells.captionX - cells.columnSpacing - cells.dateX
            text: row.useDate
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontSize
            font.bold: true
            color: row.valueColor
        }
        Text {
            id: scoreCaption
            x: cells.captionX
            y: (cells.firstHeight - height) / 2
            width: Math.ceil(implicitWidth)
            text: row.scoreCaption
            textFormat: Text.PlainText
            font.pixelSize: Theme.smallFontSize
            color: Theme.mutedText
        }
        Text {
            id: grossScore
            objectName: "ScoreGrossScore"
            x: cells.figureX
            y: (cells.firstHeight - height) / 2
            width: Math.max(28, Math.ceil(implicitWidth))
            text: row.grossScore
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontSize
            font.bold: true
            color: row.valueColor
            horizontalAlignment: Text.AlignRight
        }

        Text {
            id: editedTag
            objectName: "EditedTag"
            y: cells.secondY + (cells.secondHeight - height) / 2
            width: Math.ceil(implicitWidth)
            text: row.editedTag
            textFormat: Text.PlainText
            visible: text !== ""
            font.pixelSize: Theme.fontSize
            font.bold: true
            color: Theme.orange
        }
        Text {
            id: calc
            objectName: "Calc"
            x: editedTag.visible ? editedTag.width + Theme.tagSpacing : 0
            y: cells.secondY + (cells.secondHeight - height) / 2
            width: Math.ceil(implicitWidth)
            text: row.calc
            textFormat: Text.PlainText
            visible: text !== ""
            font.pixelSize: Theme.fontSize
            font.bold: true
            color: Theme.green
        }
        Text {
            id: courseName
            objectName: "ScoreCourseName"
            x: cells.courseX
            y: cells.secondY + (cells.secondHeight - height) / 2
            width: cells.spanWidth - cells.courseX
            text: row.courseName
            textFormat: Text.PlainText
            font.pixelSize: Theme.smallFontSize
            color: row.valueColor
            wrapMode: Text.Wrap
        }
        Text {
            id: differentialCaption
            x: cells.captionX
            y: cells.secondY + (cells.secondHeight - height) / 2
            width: Math.ceil(implicitWidth)
            text: row.differentialCaption
            textFormat: Text.PlainText
            font.pixelSize: Theme.smallFontSize
            color: Theme.mutedText
        }
        Text {
            id: differential
            objectName: "ScoreDifferential"
            x: cells.figureX
            y: cells.secondY + (cells.secondHeight - height) / 2
            width: Math.ceil(implicitWidth)
            text: row.differential
            textFormat: Text.PlainText
            font.pixelSize: Theme.smallFontSize
            color: row.valueColor
            horizontalAlignment: Text.AlignRight
        }

        Text {
            id: holesCaption
            x: cells.captionX
            y: cells.thirdY + (cells.thirdHeight - height) / 2
            width: Math.ceil(implicitWidth)
            text: row.holesCaption
            textFormat: Text.PlainText
            font.pixelSize: Theme.smallFontSize
            color: Theme.mutedText
        }
        Text {
            id: holesPlayed
            objectName: "ScoreHolesPlayed"
            x: cells.figureX
            y: cells.thirdY + (cells.thirdHeight - height) / 2
            width: Math.ceil(implicitWidth)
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
