import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Fairlink

// The course search: by name, by keyword, around the device's position, or
// the member's own courses.
Item {
    id: view

    required property CourseMainScreen screen
    objectName: "CourseMainView"

    Busy { control: view.screen.BusySpin }

    ScrollView {
        id: body
        objectName: "MainBody"
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: body.availableWidth
            spacing: Theme.sectionSpacing

            Item { implicitHeight: 2 }

            ControlButton {
                control: view.screen.b_searchbyname
                implicitHeight: Theme.touchTarget
                Layout.fillWidth: true
                Layout.leftMargin: Theme.screenMargin
                Layout.rightMargin: Theme.screenMargin
                onClicked: view.screen.showName()
            }
            Box {
                objectName: "NameContainer"
                visible: view.screen.NameContainer.visible
                Layout.leftMargin: Theme.screenMargin
                Layout.rightMargin: Theme.screenMargin
                ControlInput {
                    id: nameField
                    control: view.screen.i_name
                    implicitHeight: Theme.touchTarget
                    inputMethodHints: Qt.ImhNoPredictiveText
                    onAccepted: view.screen.searchKeyword(2)
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.buttonSpacing
                    ControlButton {
                        control: view.screen.b_namesearch
                        implicitHeight: Theme.touchTarget
                        Layout.fillWidth: true
                        onClicked: view.screen.searchKeyword(2)
                    }
                    ControlButton {
                        control: view.screen.b_nameclose
                        skin: "ButtSkin3"
                        implicitHeight: Theme.touchTarget
                        Layout.fillWidth: true
                        onClicked: view.screen.hideName()
                    }
                }
            }

            ControlButton {
                control: view.screen.b_searchbykeyword
                implicitHeight: Theme.touchTarget
                Layout.fillWidth: true
                Layout.leftMargin: Theme.screenMargin
                Layout.rightMargin: Theme.screenMargin
                onClicked: view.screen.showKeyword()
            }
            Box {
                objectName: "KeywordContainer"
                visible: view.screen.KeywordContainer.visible
                Layout.leftMargin: Theme.screenMargin
                Layout.rightMargin: Theme.screenMargin
                ControlInput {
                    id: keywordField
                    control: view.screen.i_keyword
                    implicitHeight: Theme.touchTarget
                    inputMethodHints: Qt.ImhNoPredictiveText
                    onAccepted: view.screen.searchKeyword(1)
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.buttonSpacing
                    ControlButton {
                        control: view.screen.b_keywordsearch
                        implicitHeight: Theme.touchTarget
                        Layout.fillWidth: true
                        onClicked: view.screen.searchKeyword(1)
                    }
                    ControlButton {
                        control: view.screen.b_keywordclose
                        skin: "ButtSkin3"
                        implicitHeight: Theme.touchTarget
                        Layout.fillWidth: true
                        onClicked: view.screen.hideKeyword()
                    }
                }
            }

            ControlButton {
                control: view.screen.b_searchbygps
                implicitHeight: Theme.touchTarget
                Layout.fillWidth: true
                Layout.leftMargin: Theme.screenMargin
                Layout.rightMargin: Theme.screenMargin
                onClicked: view.screen.GetGPSLocation()
            }
            ControlButton {
                control: view.screen.b_favorites
                skin: "ButtSkin2"
                implicitHeight: Theme.touchTarget
                Layout.fillWidth: true
                Layout.leftMargin: Theme.screenMargin
                Layout.rightMargin: Theme.screenMargin
                onClicked: view.screen.GetFavorites()
            }

            Item {
                objectName: "ermsg"
                visible: view.screen.ermsg.visible
                Layout.fillWidth: true
                implicitHeight: errorText.implicitHeight + 8
                ControlLabel {
                    id: errorText
                    control: view.screen.l_error
                    color: Theme.red
                    horizontalAlignment: Text.AlignHCenter
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: Theme.noteMargin
                    anchors.rightMargin: Theme.noteMargin
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
}
