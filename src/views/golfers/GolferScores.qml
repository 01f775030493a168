import QtQuick
import QtQuick.Layouts
import Fairlink

// The scores menu: a golfer's recent scores, or the handicap revisions.
Item {
    id: view

    required property GolferScoresScreen screen
    objectName: "GolferScoresView"

    ColumnLayout {
        objectName: "score_buttons"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.menuMargin
        spacing: Theme.menuSpacing

        ControlButton {
            control: view.screen.b_recent
            Layout.fillWidth: true
            onClicked: view.screen.click_Recent()
        }
        ControlButton {
            control: view.screen.b_revision
            skin: "ButtSkin2"
            Layout.fillWidth: true
            onClicked: view.screen.click_Revision()
        }
    }
}
