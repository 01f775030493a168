import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Fairlink

// The quick posting form: the date played, the ESC score, the two switches
// and Post.
Item {
    id: view

    required property PostAScoreQuickScreen screen
    objectName: "PostAScoreQuickView"

    Busy { control: view.screen.BusySpin }

    ScrollView {
        id: body
        objectName: "MainBody"
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: body.availableWidth
            spacing: 10

            PostingHeading { screen: view.screen }

            Box {
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                ControlLabel {
                    control: view.screen.l_dateplayed
                    Layout.fillWidth: true
                }
                CustomDateSpinner { screen: view.screen }
                ControlInput {
                    control: view.screen.GrossScore
                    accessibleName: view.screen.GrossScore.placeholder
                    inputMethodHints: Qt.ImhDigitsOnly
                    implicitHeight: 48
                    onAccepted: focus = false
                }
            }

            PostingSwitches {
                screen: view.screen
                Layout.leftMargin: 10
                Layout.rightMargin: 10
            }

            PostingActions { screen: view.screen }

            Item { implicitHeight: 10 }
        }
    }
}
