import QtQuick
import QtQuick.Layouts
import Fairlink

// The saved member's handicap card on the home screen; built the first time
// it is shown.
Box {
    id: part

    required property DefaultScreen screen

    Accessible.name: "Handicap card"
    ControlLabel {
        control: part.screen.DisplayName
        font.bold: true
        font.pixelSize: Theme.titleFontSize
        Layout.fillWidth: true
    }
    CardRow { caption: part.screen.l_individualid; value: part.screen.IndividualID }
    CardRow { caption: part.screen.l_networkid; value: part.screen.NetworkID }
    CardRow { caption: part.screen.l_clubname; value: part.screen.ClubName }
    CardRow { group: part.screen.g_Association; caption: part.screen.l_association; value: part.screen.Association }
    // Anchored rather than laid out: a row layout keeps the height a wrapping
    // caption had before it got its width, and draws the row over the ones
    // below it.
    Item {
        Layout.fillWidth: true
        implicitHeight: Math.max(handicapType.implicitHeight, handicapIndex.implicitHeight)
        ControlLabel {
            id: handicapType
            control: part.screen.l_handicaptype
            anchors.left: parent.left
            anchors.right: handicapIndex.left
            anchors.rightMargin: Theme.rowSpacing
            anchors.verticalCenter: parent.verticalCenter
        }
        ControlButton {
            id: handicapIndex
            control: part.screen.CHIndex
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            Accessible.name: part.screen.l_handicaptype.text + " " + part.screen.CHIndex.text
            onClicked: part.screen.click_ViewScores(1)
        }
    }
    Item {
        objectName: "s_revision"
        Accessible.ignored: true
        visible: part.screen.s_revision.visible
        // Room for the index button's shadow above the date.
        Layout.preferredHeight: Theme.buttonShadowOffset + 2
    }
    CardRow { group: part.screen.g_revision; caption: part.screen.l_revisiondate; value: part.screen.RevDate }
    Item {
        objectName: "s_trend"
        Accessible.ignored: true
        visible: part.screen.s_trend.visible
        Layout.preferredHeight: 2
    }
    CardRow { group: part.screen.g_trend; caption: part.screen.l_trend; value: part.screen.Trend }
    CaptionButton {
        Layout.fillWidth: true
        control: part.screen.l_history
        onClicked: part.screen.click_ViewScores(0)
    }
}
