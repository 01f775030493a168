import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Fairlink

// The home screen: welcome panel, language chooser, the member's handicap
// card and every entry of the app.
Item {
    id: view

    required property DefaultScreen screen
    objectName: "DefaultView"

    Busy { control: view.screen.BusySpin }

    ScrollView {
        id: body
        objectName: "MainBody"
        Accessible.name: "Home"
        visible: view.screen.MainBody.visible
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: body.availableWidth
            spacing: 10

            Item { Layout.preferredHeight: 2 }

            Box {
                objectName: "g_FirstTime"
                Accessible.name: "Welcome"
                visible: view.screen.g_FirstTime.visible
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                ControlLabel {
                    control: view.screen.l_welcometitle
                    font.bold: true
                    font.pixelSize: Theme.titleFontSize
                    color: Theme.darkGreen
                    Layout.fillWidth: true
                }
                ControlLabel { control: view.screen.l_welcometext; Layout.fillWidth: true }
            }

            Box {
                objectName: "g_language"
                Accessible.name: "Language"
                visible: view.screen.g_language.visible
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                ControlLabel { control: view.screen.l_language }
                Flow {
                    spacing: 16
                    Layout.fillWidth: true
                    LanguageChoice {
                        label: view.screen.l_en
                        flag: "english"
                        accessibleName: "English"
                        onChosen: view.screen.click_ChangeLanguage("en")
                    }
                    LanguageChoice {
                        label: view.screen.l_fr
                        flag: "french"
                        accessibleName: "Français"
                        onChosen: view.screen.click_ChangeLanguage("fr")
                    }
                }
            }

            // The member's handicap card.
            Box {
                objectName: "UserForm"
                Accessible.name: "Handicap card"
                visible: view.screen.UserForm.visible
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                ControlLabel {
                    control: view.screen.DisplayName
                    font.bold: true
                    font.pixelSize: Theme.titleFontSize
                    Layout.fillWidth: true
                }
                CardRow { caption: view.screen.l_individualid; value: view.screen.IndividualID }
                CardRow { caption: view.screen.l_networkid; value: view.screen.NetworkID }
                CardRow { caption: view.screen.l_clubname; value: view.screen.ClubName }
                CardRow { group: view.screen.g_Association; caption: view.screen.l_association; value: view.screen.Association }
                RowLayout {
                    Layout.fillWidth: true
                    ControlLabel {
                        control: view.screen.l_handicaptype
                        verticalAlignment: Text.AlignVCenter
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                    }
                    ControlButton {
                        control: view.screen.CHIndex
                        Accessible.name: view.screen.l_handicaptype.text + " " + view.screen.CHIndex.text
                        onClicked: view.screen.click_ViewScores(1)
                    }
                }
                Item {
                    objectName: "s_revision"
                    Accessible.ignored: true
                    visible: view.screen.s_revision.visible
                    // Room for the index button's shadow above the date.
                    Layout.preferredHeight: Theme.buttonShadowOffset + 2
                }
                CardRow { group: view.screen.g_revision; caption: view.screen.l_revisiondate; value: view.screen.RevDate }
                Item {
                    objectName: "s_trend"
                    Accessible.ignored: true
                    visible: view.screen.s_trend.visible
                    Layout.preferredHeight: 2
                }
                CardRow { group: view.screen.g_trend; caption: view.screen.l_trend; value: view.screen.Trend }
                CaptionButton {
                    control: view.screen.l_history
                    onClicked: view.screen.click_ViewScores(0)
                }
            }

            Box {
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                padding: 4
                CaptionButton {
                    control: view.screen.l_postascore
                    onClicked: view.screen.click_PostScoreMyCourse()
                }
                CaptionButton {
                    control: view.screen.l_golfcoursesearch
                    onClicked: view.screen.click_GolfCourseSearch()
                }
                ColumnLayout {
                    objectName: "g_HandicapSearch"
                    Accessible.name: "Handicap lookup"
                    visible: view.screen.g_HandicapSearch.visible
                    spacing: 0
                    Layout.fillWidth: true
                    CaptionButton {
                        control: view.screen.l_handicaplookup
                        onClicked: view.screen.click_HandicapLookup()
                    }
                }
                CaptionButton {
                    control: view.screen.l_coursehandicapcalculator
                    onClicked: view.screen.click_CourseHandicapCalculator()
                }
                CaptionButton {
                    control: view.screen.l_settings
                    onClicked: view.screen.click_Settings()
                }
                ColumnLayout {
                    objectName: "v_membersignin"
                    Accessible.name: "Member login"
                    visible: view.screen.v_membersignin.visible
                    spacing: 0
                    Layout.fillWidth: true
                    CaptionButton {
                        control: view.screen.l_membersignin
                        onClicked: view.screen.click_MemberSignIn()
                    }
                }
                ColumnLayout {
                    objectName: "v_createnewaccount"
                    Accessible.name: "New member"
                    visible: view.screen.v_createnewaccount.visible
                    spacing: 0
                    Layout.fillWidth: true
                    CaptionButton {
                        control: view.screen.l_createnewaccount
                        onClicked: view.screen.click_CreateNewAccount()
                    }
                }
            }

            Label {
                objectName: "l_poweredby"
                text: view.screen.l_poweredby.text
                textFormat: Text.PlainText
                color: Theme.blue
                font.pixelSize: Theme.smallFontSize
                font.underline: true
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Layout.minimumHeight: Theme.touchTarget
                Layout.fillWidth: true
                Layout.bottomMargin: 4
                Accessible.role: Accessible.Link
                Accessible.name: text
                TapHandler { onTapped: view.screen.click_PoweredBy() }
            }
        }
    }
}
