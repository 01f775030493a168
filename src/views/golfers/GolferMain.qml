import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Fairlink

// The golfer search: a name or handicap number, the region, and Search.
Item {
    id: view

    required property GolferMainScreen screen
    objectName: "GolferMainView"

    Busy { control: view.screen.BusySpin }

    ScrollView {
        id: body
        objectName: "MainBody"
        Accessible.name: view.screen.title
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: body.availableWidth
            spacing: Theme.sectionSpacing

            Item { Layout.preferredHeight: 2 }

            Box {
                Layout.leftMargin: Theme.screenMargin
                Layout.rightMargin: Theme.screenMargin
                ControlInput {
                    control: view.screen.SearchString
                    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                    onAccepted: view.screen.SearchByName()
                }
                ControlLabel { control: view.screen.l_region; color: Theme.mutedText }
                RegionSpinner {
                    container: view.screen.USRegion
                    regions: view.screen.RegionUS
                    caption: view.screen.l_region.text
                }
                RegionSpinner {
                    container: view.screen.CARegion
                    regions: view.screen.RegionCA
                    caption: view.screen.l_region.text
                }
                ControlButton {
                    control: view.screen.b_search
                    Layout.fillWidth: true
                    onClicked: view.screen.SearchByName()
                }
            }

            ControlLabel {
                control: view.screen.ermsg
                color: Theme.red
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
                Layout.leftMargin: Theme.noteMargin
                Layout.rightMargin: Theme.noteMargin
            }
        }
    }
}
