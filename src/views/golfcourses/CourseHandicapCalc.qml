import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Fairlink

// The course handicap calculator screen.
Item {
    id: view

    required property CourseHandicapCalcScreen screen
    objectName: "CourseHandicapCalcView"

    ScrollView {
        id: body
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: body.availableWidth
            spacing: Theme.sectionSpacing

            Box {
                Layout.topMargin: Theme.screenMargin
                Layout.leftMargin: Theme.screenMargin
                Layout.rightMargin: Theme.screenMargin
                HandiCapCalcView { calc: view.screen.HCComponent }
                ControlLabel { control: view.screen.hcp }
            }
        }
    }
}
