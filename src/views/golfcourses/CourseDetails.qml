import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Fairlink

// The course details screen: the course's name, the facility's address and
// telephone, and the post-a-score button or the note for a course outside
// the association.
Item {
    id: view

    required property CourseDetailsScreen screen
    objectName: "CourseDetailsView"

    Busy { control: view.screen.BusySpin }

    ScrollView {
        id: body
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            objectName: "CourseDetailsGroup"
            width: body.availableWidth
            spacing: Theme.sectionSpacing
            visible: view.screen.CourseDetailsGroup.visible
            Accessible.name: view.screen.FacilityName.text !== "" ? view.screen.FacilityName.text : view.screen.title

            Box {
                Layout.topMargin: Theme.screenMargin
                Layout.leftMargin: Theme.screenMargin
                Layout.rightMargin: Theme.screenMargin

                Label {
                    objectName: "FacilityName"
                    text: view.screen.FacilityName.text
                    visible: view.screen.FacilityName.visible && text !== ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.titleFontSize
                    font.bold: true
                    color: Theme.darkGreen
                    Layout.fillWidth: true
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }

                ControlLabel { control: view.screen.l_address; color: Theme.mutedText; Layout.fillWidth: true }
                ControlLabel { control: view.screen.FacilityAddress; Layout.fillWidth: true }
                Flow {
                    Layout.fillWidth: true
                    spacing: Theme.wordSpacing
                    ControlLabel { control: view.screen.FacilityCity; wrapMode: Text.NoWrap }
                    ControlLabel { control: view.screen.FacilityState; wrapMode: Text.NoWrap }
                    ControlLabel { control: view.screen.FacilityZip; wrapMode: Text.NoWrap }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.captionSpacing
                    ControlLabel { control: view.screen.l_phone; color: Theme.mutedText; wrapMode: Text.NoWrap }
                    Label {
                        objectName: "FacilityPhone"
                        text: view.screen.FacilityPhone.text
                        visible: view.screen.FacilityPhone.visible
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.fontSize
                        font.underline: true
                        color: Theme.blue
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        Layout.fillWidth: true
                        Layout.minimumHeight: Theme.touchTarget
                        Accessible.role: Accessible.Link
                        Accessible.name: view.screen.l_phone.text + " " + text
                        Accessible.onPressAction: view.screen.call()
                        TapHandler { onTapped: view.screen.call() }
                    }
                }
            }

            Item {
                objectName: "Score_Buttons"
                visible: view.screen.Score_Buttons.visible && view.screen.TmpButton.visible
                Layout.fillWidth: true
                implicitHeight: postButton.implicitHeight
                ControlButton {
                    id: postButton
                    control: view.screen.TmpButton
                    anchors.horizontalCenter: parent.horizontalCenter
                    onClicked: view.screen.click_PostAScore()
                }
            }

            Box {
                objectName: "g_nonassociation"
                visible: view.screen.g_nonassociation.visible
                Accessible.name: view.screen.l_nonassociation.text
                Layout.leftMargin: Theme.screenMargin
                Layout.rightMargin: Theme.screenMargin
                ControlLabel { control: view.screen.l_nonassociation; Layout.fillWidth: true }
            }
        }
    }
}
