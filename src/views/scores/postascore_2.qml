import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Fairlink

// Holes played: the course and the posting form chosen so far, then one
// button each for all 18 holes, the front nine and the back nine.
Item {
    id: view

    required property PostHolesScreen screen
    objectName: "PostHolesView"

    Busy { control: view.screen.BusySpin }

    ScrollView {
        id: body
        objectName: "MainBody"
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: body.availableWidth
            spacing: Theme.sectionSpacing

            Box {
                objectName: "g_course"
                Accessible.name: view.screen.l_coursename.text
                visible: view.screen.g_course.visible
                Layout.topMargin: Theme.screenMargin
                Layout.leftMargin: Theme.screenMargin
                Layout.rightMargin: Theme.screenMargin
                ControlLabel {
                    control: view.screen.l_coursename
                    font.bold: true
                    font.pixelSize: Theme.titleFontSize
                    color: Theme.darkGreen
                    Layout.fillWidth: true
                }
                ControlLabel { control: view.screen.l_posttype; color: Theme.mutedText; Layout.fillWidth: true }
            }

            PageTitle { control: view.screen.l_step }

            ColumnLayout {
                spacing: Theme.stepChoiceSpacing
                Layout.leftMargin: Theme.menuMargin
                Layout.rightMargin: Theme.menuMargin
                Layout.fillWidth: true
                ControlButton {
                    control: view.screen.b_18holes
                    Layout.fillWidth: true
                    onClicked: view.screen.click_18Holes()
                }
                ControlButton {
                    control: view.screen.b_front9
                    Layout.fillWidth: true
                    onClicked: view.screen.click_Front9()
                }
                ControlButton {
                    control: view.screen.b_back9
                    Layout.fillWidth: true
                    onClicked: view.screen.click_Back9()
                }
            }
        }
    }
}
