import QtQuick
import QtQuick.Layouts
import Fairlink

// Post, and where the round stands once it may have gone in: the outcome in
// words and the way to the member's recent scores.
ColumnLayout {
    id: actions

    required property PostingFormScreen screen

    Layout.fillWidth: true
    Layout.leftMargin: Theme.screenMargin
    Layout.rightMargin: Theme.screenMargin
    spacing: Theme.outcomeSpacing

    ControlButton {
        control: actions.screen.b_post
        Layout.fillWidth: true
        onClicked: actions.screen.Step5()
    }
    ControlLabel {
        control: actions.screen.l_outcome
        font.bold: true
        Layout.fillWidth: true
    }
    ControlButton {
        control: actions.screen.b_history
        skin: "ButtSkin2"
        Layout.fillWidth: true
        onClicked: actions.screen.click_History()
    }
}
