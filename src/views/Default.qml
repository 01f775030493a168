import QtQuick
import QtQuick.Controls.Basic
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

        Column {
            width: body.availableWidth
            spacing: Theme.sectionSpacing

            Item { width: 1; height: 2 }

            ShownLater {
                objectName: "g_FirstTime"
                shown: view.screen.g_FirstTime.visible
                part: Qt.resolvedUrl("HomeWelcome.qml")
                partProperties: ({ "screen": view.screen })
                x: Theme.screenMargin
                width: parent.width - 2 * Theme.screenMargin
            }

            ShownLater {
                objectName: "g_language"
                shown: view.screen.g_language.visible
                part: Qt.resolvedUrl("HomeLanguage.qml")
                partProperties: ({ "screen": view.screen })
                x: Theme.screenMargin
                width: parent.width - 2 * Theme.screenMargin
            }

            // The member's handicap card.
            ShownLater {
                objectName: "UserForm"
                shown: view.screen.UserForm.visible
                part: Qt.resolvedUrl("HomeCard.qml")
                partProperties: ({ "screen": view.screen })
                x: Theme.screenMargin
                width: parent.width - 2 * Theme.screenMargin
            }

            ColumnBox {
                x: Theme.screenMargin
                width: parent.width - 2 * Theme.screenMargin
                padding: Theme.menuBoxPadding
                CaptionButton {
                    width: parent.width
                    control: view.screen.l_postascore
                    onClicked: view.screen.click_PostScoreMyCourse()
                }
                CaptionButton {
                    width: parent.width
                    control: view.screen.l_golfcoursesearch
                    onClicked: view.screen.click_GolfCourseSearch()
                }
                Column {
                    objectName: "g_HandicapSearch"
                    Accessible.name: "Handicap lookup"
                    visible: view.screen.g_HandicapSearch.visible
                    width: parent.width
                    CaptionButton {
                        width: parent.width
                        control: view.screen.l_handicaplookup
                        onClicked: view.screen.click_HandicapLookup()
                    }
                }
                CaptionButton {
                    width: parent.width
                    control: view.screen.l_coursehandicapcalculator
                    onClicked: view.screen.click_CourseHandicapCalculator()
                }
                CaptionButton {
                    width: parent.width
                    control: view.screen.l_settings
                    onClicked: view.screen.click_Settings()
                }
                Column {
                    objectName: "v_membersignin"
                    Accessible.name: "Member login"
                    visible: view.screen.v_membersignin.visible
                    width: parent.width
                    CaptionButton {
                        width: parent.width
                        control: view.screen.l_membersignin
                        onClicked: view.screen.click_MemberSignIn()
                    }
                }
                Column {
                    objectName: "v_createnewaccount"
                    Accessible.name: "New member"
                    visible: view.screen.v_createnewaccount.visible
                    width: parent.width
                    CaptionButton {
                        width: parent.width
                        control: view.screen.l_createnewaccount
                        onClicked: view.screen.click_CreateNewAccount()
                    }
                }
            }

            // The footer's margin below the link, outside its tap area.
            Item {
                width: parent.width
                height: poweredBy.height + Theme.footerMargin
                Text {
                    id: poweredBy
                    objectName: "l_poweredby"
                    text: view.screen.l_poweredby.text
                    textFormat: Text.PlainText
                    color: Theme.blue
                    font.pixelSize: Theme.smallFontSize
                    font.underline: true
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    width: parent.width
                    height: Math.max(Theme.touchTarget, implicitHeight)
                    Accessible.role: Accessible.Link
                    Accessible.name: text
                    Accessible.onPressAction: view.screen.click_PoweredBy()
                    TapHandler { onTapped: view.screen.click_PoweredBy() }
                }
            }
        }
    }
}
