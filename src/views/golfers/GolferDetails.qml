import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Fairlink

// A golfer's handicap card, and the way on to the golfer's scores and to the
// course handicap calculator.
Item {
    id: view

    required property GolferDetailsScreen screen
    objectName: "GolferDetailsView"

    Busy { control: view.screen.BusySpin }

    ScrollView {
        id: body
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: body.availableWidth
            spacing: Theme.sectionSpacing

            Item { Layout.preferredHeight: 2 }

            Box {
                objectName: "Details"
                Accessible.name: view.screen.Name.text
                visible: view.screen.Details.visible
                Layout.leftMargin: Theme.screenMargin
                Layout.rightMargin: Theme.screenMargin

                ControlLabel {
                    control: view.screen.Name
                    font.bold: true
                    font.pixelSize: Theme.titleFontSize
                    color: Theme.darkGreen
                    Layout.fillWidth: true
                }
                CardRow { caption: view.screen.HandicapName; value: view.screen.HandicapNumber }
                CardRow { caption: view.screen.l_club; value: view.screen.ClubName }
                CardRow { caption: view.screen.l_revdate; value: view.screen.RevDate }
            }

            ColumnLayout {
                Layout.leftMargin: Theme.screenMargin
                Layout.rightMargin: Theme.screenMargin
                spacing: Theme.buttonSpacing
                ControlButton {
                    control: view.screen.b_scoring
                    Layout.fillWidth: true
                    onClicked: view.screen.ShowScoreHistory()
                }
                ControlButton {
                    control: view.screen.b_calculate
                    skin: "ButtSkin2"
                    Layout.fillWidth: true
                    onClicked: view.screen.ShowHC()
                }
            }
        }
    }
}
