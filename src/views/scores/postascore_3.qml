import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Fairlink

// Tee selection: the choices so far, then the course's tees with the figures
// of the holes played; a tap on a tee opens the posting form.
Item {
    id: view

    required property PostTeeScreen screen
    objectName: "PostTeeView"

    Busy { control: view.screen.BusySpin }

    ColumnLayout {
        objectName: "MainBody"
        anchors.fill: parent
        spacing: Theme.sectionSpacing

        Box {
            objectName: "g_course"
            Accessible.name: view.screen.l_coursename.text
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
            ControlLabel { control: view.screen.l_choices; color: Theme.mutedText; Layout.fillWidth: true }
        }

        PageTitle { control: view.screen.l_step }

        ControlLabel {
            control: view.screen.l_message
            Layout.fillWidth: true
            Layout.leftMargin: Theme.noteMargin
            Layout.rightMargin: Theme.noteMargin
        }

        ResultListBox {
            visible: view.screen.TeeList.visible && tees.count > 0
            Layout.leftMargin: Theme.boxPadding
            Layout.rightMargin: Theme.boxPadding

            ListView {
                id: tees
                objectName: "TeeList"
                // What each row shows before its figures.
                readonly property var captions: view.screen.rowCaptions
                Accessible.role: Accessible.List
                Accessible.name: view.screen.l_step.text
                model: view.screen.TeeList
                visible: view.screen.TeeList.visible && count > 0
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                Layout.fillWidth: true
                Layout.preferredHeight: view.screen.TeeList.heightCap > 0
                                        ? Math.min(contentHeight, view.screen.TeeList.heightCap)
                                        : contentHeight
                delegate: Teelist {}
                ScrollIndicator.vertical: ScrollIndicator {}
            }
        }

        Item { Layout.fillHeight: true }
    }
}
