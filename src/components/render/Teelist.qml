import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Fairlink

// The row renderer of a tee list (teelist): the tee's name, then its par,
// slope and rating for the holes played. Rows alternate their tints. The list
// gives the figures' captions in the member's language ({par, slope, rating}).
ItemDelegate {
    id: row

    required property int index
    required property string colorName
    required property string par
    required property string slope
    required property string rating

    readonly property var list: ListView.view
    readonly property var captions: list && list.captions ? list.captions
                                                          : ({ par: "Par", slope: "Slope", rating: "Rating" })
    readonly property string parText: captions.par + " " + par
    readonly property string slopeText: captions.slope + " " + slope
    readonly property string ratingText: captions.rating + " " + rating

    objectName: "teelist_" + (index + 1)
    width: list ? list.width : implicitWidth
    implicitHeight: Math.max(Theme.listRowHeight, implicitContentHeight + topPadding + bottomPadding)
    topPadding: Theme.rowPadding
    bottomPadding: Theme.rowPadding
    Accessible.role: Accessible.Button
    Accessible.name: colorName + ", " + parText + ", " + slopeText + ", " + ratingText

    // A tap selects the row in the screen's list, which opens the posting form.
    onClicked: if (list) list.model.select(index)

    contentItem: RowLayout {
        spacing: Theme.rowSpacing
        ColumnLayout {
            spacing: Theme.rowLineSpacing
            Layout.fillWidth: true
            Label {
                objectName: "colorName"
                text: row.colorName
                textFormat: Text.PlainText
                font.pixelSize: Theme.fontSize
                font.bold: true
                color: Theme.text
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Label {
                objectName: "figures"
                text: row.parText + "   " + row.slopeText + "   " + row.ratingText
                textFormat: Text.PlainText
                font.pixelSize: Theme.smallFontSize
                color: Theme.mutedText
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
        Label {
            text: "\u203A"
            color: Theme.mutedText
            font.pixelSize: Theme.titleFontSize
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
