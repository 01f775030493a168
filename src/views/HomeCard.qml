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
    RowLayout {
        Layout.fillWidth: true
        ControlLabel {
            control: part.screen.l_handicaptype
            verticalAlignment: Text.AlignVCenter
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
        }
        ControlButton {
            control: part.screen.CHIndex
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
        control: part.screen.l_history
        onClicked: part.screen.click_ViewScores(0)
    }
}
