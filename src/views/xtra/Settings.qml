import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Fairlink

// The settings screen: who is signed in, the language and the posting style.
Item {
    id: view

    required property SettingsScreen screen
    objectName: "SettingsView"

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
                // The user name goes under its caption when the two do not fit
                // side by side, rather than being broken in the middle.
                GridLayout {
                    id: userRow
                    readonly property bool fitsBeside: !view.screen.l_myname.visible
                                                       || userCaption.implicitWidth + columnSpacing
                                                          + userName.implicitWidth <= width
                    Layout.fillWidth: true
                    columns: fitsBeside ? 3 : 1
                    rowSpacing: 0
                    ControlLabel { id: userCaption; control: view.screen.l_username }
                    Label {
                        id: userName
                        objectName: "l_myname"
                        visible: view.screen.l_myname.visible
                        text: view.screen.l_myname.text
                        textFormat: Text.PlainText
                        color: Theme.blue
                        font.pixelSize: Theme.fontSize
                        font.underline: true
                        // Only a name wider than the screen breaks.
                        wrapMode: Text.WrapAnywhere
                        verticalAlignment: Text.AlignVCenter
                        Layout.minimumHeight: Theme.touchTarget
                        Layout.fillWidth: true
                        Accessible.role: Accessible.Link
                        Accessible.name: text
                        Accessible.onPressAction: view.screen.click_Login()
                        TapHandler { onTapped: view.screen.click_Login() }
                    }
                    ControlButton {
                        control: view.screen.b_login
                        onClicked: view.screen.click_Login()
                    }
                }
            }

            Box {
                objectName: "g_language"
                Accessible.name: "Language"
                visible: view.screen.g_language.visible
                Layout.leftMargin: Theme.screenMargin
                Layout.rightMargin: Theme.screenMargin
                ControlLabel { control: view.screen.l_language }
                Flow {
                    spacing: Theme.languageSpacing
                    Layout.fillWidth: true
                    LanguageChoice {
                        label: view.screen.l_en
                        flag: "english"
                        onChosen: view.screen.click_ChangeLanguage("en")
                    }
                    LanguageChoice {
                        label: view.screen.l_fr
                        flag: "french"
                        onChosen: view.screen.click_ChangeLanguage("fr")
                    }
                }
            }

            Box {
                Layout.leftMargin: Theme.screenMargin
                Layout.rightMargin: Theme.screenMargin
                ControlLabel { control: view.screen.l_scoreposttype }
                Flow {
                    spacing: Theme.languageSpacing
                    Layout.fillWidth: true
                    LanguageChoice {
                        label: view.screen.l_hbh
                        flag: "hbh"
                        onChosen: view.screen.click_ChangePostType("1")
                    }
                    LanguageChoice {
                        label: view.screen.l_qp
                        flag: "qp"
                        onChosen: view.screen.click_ChangePostType("2")
                    }
                }
            }
        }
    }
}
