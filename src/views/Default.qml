import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Fairlink

// The home screen: welcome panel, language chooser, the member's handicap
// card and every entry of the app. The panel, the chooser and the card are
// built when they are first shown: most starts show only some of them.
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
            spacing: Theme.sectionSpacing

            Item { Layout.preferredHeight: 2 }

            ShownLater {
                objectName: "g_FirstTime"
                shown: view.screen.g_FirstTime.visible
                part: Qt.resolvedUrl("HomeWelcome.qml")
                partProperties: ({ "screen": view.screen })
                Layout.fillWidth: true
                Layout.leftMargin: Theme.screenMargin
                Layout.rightMargin: Theme.screenMargin
            }

            ShownLater {
                objectName: "g_language"
                shown: view.screen.g_language.visible
                part: Qt.resolvedUrl("HomeLanguage.qml")
                partProperties: ({ "screen": view.screen })
                Layout.fillWidth: true
                Layout.leftMargin: Theme.screenMargin
                Layout.rightMargin: Theme.screenMargin
            }

            // The member's handicap card.
            ShownLater {
                objectName: "UserForm"
                shown: view.screen.UserForm.visible
                part: Qt.resolvedUrl("HomeCard.qml")
                partProperties: ({ "screen": view.screen })
                Layout.fillWidth: true
                Layout.leftMargin: Theme.screenMargin
                Layout.rightMargin: Theme.screenMargin
            }

            Box {
                Layout.leftMargin: Theme.screenMargin
                Layout.rightMargin: Theme.screenMargin
                padding: Theme.menuBoxPadding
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

            Text {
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
                Layout.bottomMargin: Theme.footerMargin
                Accessible.role: Accessible.Link
                Accessible.name: text
                Accessible.onPressAction: view.screen.click_PoweredBy()
                TapHandler { onTapped: view.screen.click_PoweredBy() }
            }
        }
    }
}
