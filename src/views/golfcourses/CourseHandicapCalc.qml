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
            spacing: 10

            Box {
                Layout.topMargin: 10
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                HandiCapCalcView { calc: view.screen.HCComponent }
                ControlLabel { control: view.screen.hcp }
            }
        }
    }
}
