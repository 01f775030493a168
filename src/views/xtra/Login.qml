import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Fairlink

// The login screen: user name, password, sign in, sign out or cancel.
Item {
    id: view

    required property LoginScreen screen
    objectName: "LoginView"

    Busy { control: view.screen.BusySpin }

    ScrollView {
        id: body
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: body.availableWidth
            spacing: Theme.sectionSpacing

            PageTitle { control: view.screen.l_pagetitle }

            Box {
                Layout.leftMargin: Theme.screenMargin
                Layout.rightMargin: Theme.screenMargin
                ControlInput {
                    id: userName
                    control: view.screen.i_UserName
                    accessibleName: view.screen.translate("User Name")
                    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                    onAccepted: passwordField.forceActiveFocus()
                }
                ControlInput {
                    id: passwordField
                    control: view.screen.i_Password
                    password: true
                    accessibleName: view.screen.translate("Password")
                    onAccepted: view.screen.SubmitLogin(view.screen.i_UserName.text, view.screen.i_Password.text)
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.buttonSpacing
                    ControlButton {
                        control: view.screen.b_save
                        Layout.fillWidth: true
                        onClicked: view.screen.SubmitLogin(view.screen.i_UserName.text, view.screen.i_Password.text)
                    }
                    ControlButton {
                        control: view.screen.b_reset
                        skin: "ButtSkin3"
                        Layout.fillWidth: true
                        onClicked: view.screen.ClearLogin()
                    }
                }
            }

            ControlLabel {
                control: view.screen.donotknow
                color: Theme.mutedText
                Layout.fillWidth: true
                Layout.leftMargin: Theme.noteMargin
                Layout.rightMargin: Theme.noteMargin
            }

            Item {
                objectName: "g_register"
                Accessible.name: "Registration"
                visible: view.screen.g_register.visible
                Layout.fillWidth: true
                implicitHeight: noAccount.implicitHeight
                ControlButton {
                    id: noAccount
                    control: view.screen.b_noaccount
                    skin: "ButtSkin2"
                    anchors.horizontalCenter: parent.horizontalCenter
                    onClicked: view.screen.click_NoAccount()
                }
            }
        }
    }
}
