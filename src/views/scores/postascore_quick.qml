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
            spacing: Theme.sectionSpacing

            PostingHeading { screen: view.screen }

            Box {
                Layout.leftMargin: Theme.screenMargin
                Layout.rightMargin: Theme.screenMargin
                ControlLabel {
                    control: view.screen.l_dateplayed
                    Layout.fillWidth: true
                }
                CustomDateSpinner { screen: view.screen }
                ControlInput {
                    control: view.screen.GrossScore
                    accessibleName: view.screen.GrossScore.placeholder
                    inputMethodHints: Qt.ImhDigitsOnly
                    implicitHeight: Theme.touchTarget
                    onAccepted: focus = false
                }
            }

            PostingSwitches {
                screen: view.screen
                Layout.leftMargin: Theme.screenMargin
                Layout.rightMargin: Theme.screenMargin
            }

            PostingActions { screen: view.screen }

            Item { implicitHeight: 10 }
        }
    }
}
