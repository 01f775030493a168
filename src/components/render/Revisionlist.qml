import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Fairlink

// The row renderer of the revision history (revisionlist): the date the
// revision took effect and the handicap it set. Rows alternate their tints;
// a hovered row looks the same as the others.
ItemDelegate {
    id: row

    required property int index
    required property string effectiveOn
    required property string handicapValue
    required property string spoken

    objectName: "revisionlist_" + (index + 1)
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)
    Accessible.role: Accessible.ListItem
    Accessible.name: spoken
    // A tap selects the row in the screen's list, which opens its scores.
    onClicked: if (ListView.view) ListView.view.model.select(index)
    // A list row offers a screen reader no Press of its own; this one does.
    Accessible.onPressAction: row.clicked()

    contentItem: RowLayout {
        spacing: Theme.rowSpacing
        Label {
            objectName: "EffectiveOn"
            text: row.effectiveOn
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontSize
            color: Theme.text
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        Label {
            objectName: "HandicapValue"
            text: row.handicapValue
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontSize
            font.bold: true
            color: Theme.darkGreen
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
