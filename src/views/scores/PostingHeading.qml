import QtQuick
import QtQuick.Layouts
import Fairlink

// The head of a posting form: the course, then the tee and the holes played.
Rectangle {
    id: heading

    required property PostingFormScreen screen

    objectName: "PostingHeading"
    color: Theme.rowTint2
    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 16

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: Theme.titleMargin
        anchors.rightMargin: Theme.titleMargin
        spacing: Theme.titleLineSpacing
        ControlLabel {
            control: heading.screen.l_coursename
            font.bold: true
            font.pixelSize: Theme.titleFontSize
            color: Theme.darkGreen
            Layout.fillWidth: true
            Accessible.role: Accessible.Heading
        }
        ControlLabel {
            control: heading.screen.l_teename
            color: Theme.mutedText
            Layout.fillWidth: true
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.rule
    }
}
