import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Fairlink

// The registration screen: the new member's name, postal code, e-mail address
// and password.
Item {
    id: view

    required property RegisterScreen screen
    objectName: "RegisterView"

    Busy { control: view.screen.BusySpin }

    ScrollView {
        id: body
        objectName: "MainBody"
        Accessible.name: "Registration form"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: actions.top
        contentWidth: availableWidth

        ColumnLayout {
            width: body.availableWidth
            spacing: Theme.sectionSpacing

            PageTitle { control: view.screen.l_pagetitle }

            Box {
                Layout.leftMargin: Theme.screenMargin
                Layout.rightMargin: Theme.screenMargin
                ControlLabel { control: view.screen.l_firstname }
                ControlInput { control: view.screen.i_FirstName; accessibleName: Theme.spoken(view.screen.l_firstname.text) }
                ControlLabel { control: view.screen.l_lastname }
                ControlInput { control: view.screen.i_LastName; accessibleName: Theme.spoken(view.screen.l_lastname.text) }
                ControlLabel { control: view.screen.l_postalcode }
                ControlInput { control: view.screen.i_Zip; accessibleName: Theme.spoken(view.screen.l_postalcode.text) }
                ControlLabel { control: view.screen.l_emailaddress }
                ControlInput {
                    control: view.screen.i_Email
                    accessibleName: Theme.spoken(view.screen.l_emailaddress.text)
                    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                }
                ControlLabel { control: view.screen.l_password }
                ControlInput { control: view.screen.i_Password; password: true; accessibleName: Theme.spoken(view.screen.l_password.text) }
            }
            Item { Layout.preferredHeight: 4 }
        }
    }

    // The two actions stay in sight below the form, however small the screen.
    Rectangle {
        id: actions
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        implicitHeight: actionRow.implicitHeight + 16
        color: Theme.rowTint2

        RowLayout {
            id: actionRow
            anchors.fill: parent
            anchors.margins: Theme.actionRowPadding
            spacing: Theme.buttonSpacing
            ControlButton {
                control: view.screen.b_register
                Layout.fillWidth: true
                onClicked: view.screen.CreateAccount()
            }
            ControlButton {
                control: view.screen.b_cancel
                skin: "ButtSkin3"
                Layout.fillWidth: true
                onClicked: view.screen.click_Cancel()
            }
        }
    }
}
