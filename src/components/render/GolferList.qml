import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Fairlink

// The golferlist row of the golfer results: the golfer's name and handicap
// over the club and the date of the last revision, on alternating tints.
// Normal and hovered look the same; the chosen row carries a mark.
ItemDelegate {
    id: row

    required property int index
    required property string userProfileName
    required property string userHandicapClubName
    required property string userHandicapDisplay
    required property string friendlyDate
    property bool chosen: false

    objectName: "golferlist_" + index
    hoverEnabled: false
    implicitHeight: Math.max(Theme.listRowHeight, implicitContentHeight + topPadding + bottomPadding)
    Accessible.role: Accessible.Button
    Accessible.name: joined([userProfileName, userHandicapDisplay, userHandicapClubName, friendlyDate])

    // The row's values for a screen reader, the empty ones left out.
    function joined(texts: var): string {
        var out = ""
        for (var i = 0; i < texts.length; ++i) {
            if (texts[i] !== "")
                out += (out === "" ? "" : ", ") + texts[i]
        }
        return out
    }

    background: Rectangle {
        color: Theme.rowTint(row.index)
        Rectangle {
            visible: row.chosen
            width: 4
            height: parent.height
            color: Theme.green
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.rule
        }
    }

    contentItem: GridLayout {
        columns: 2
        columnSpacing: 10
        rowSpacing: 2

        Text {
            objectName: "UserProfileName"
            text: row.userProfileName
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontSize
            font.bold: true
            color: Theme.text
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Text {
            objectName: "UserHandicapDisplay"
            text: row.userHandicapDisplay
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontSize
            font.bold: true
            color: Theme.darkGreen
            Layout.alignment: Qt.AlignRight
        }
        Text {
            objectName: "UserHandicapClubName"
            text: row.userHandicapClubName
            textFormat: Text.PlainText
            font.pixelSize: Theme.smallFontSize
            color: Theme.mutedText
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Text {
            objectName: "FriendlyDate"
            text: row.friendlyDate
            textFormat: Text.PlainText
            font.pixelSize: Theme.smallFontSize
            color: Theme.mutedText
            Layout.alignment: Qt.AlignRight
        }
    }
}
