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
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: body.availableWidth
            spacing: 10

            PageTitle { control: view.screen.l_pagetitle }

            Box {
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                ControlLabel { control: view.screen.l_firstname }
                ControlInput { control: view.screen.i_FirstName; accessibleName: "First Name" }
                ControlLabel { control: view.screen.l_lastname }
                ControlInput { control: view.screen.i_LastName; accessibleName: "Last Name" }
                ControlLabel { control: view.screen.l_postalcode }
                ControlInput { control: view.screen.i_Zip; accessibleName: "Postal Code" }
                ControlLabel { control: view.screen.l_emailaddress }
                ControlInput {
                    control: view.screen.i_Email
                    accessibleName: "Email Address"
                    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                }
                ControlLabel { control: view.screen.l_password }
                ControlInput { control: view.screen.i_Password; password: true; accessibleName: "Password" }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10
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
    }
}
