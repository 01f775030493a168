import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Fairlink

// The calculator component: the slope spinner, the handicap index field and
// the course handicap they give.
ColumnLayout {
    id: component

    required property HandiCapCalc calc

    objectName: "HCComponent"
    spacing: Theme.calculatorSpacing
    Layout.fillWidth: true

    ControlLabel { control: component.calc.l_selectacourse; Layout.fillWidth: true }

    Tumbler {
        id: slopes
        objectName: "SlopeSpinner"
        model: component.calc.slopes
        currentIndex: component.calc.slopeIndex
        wrap: false
        visibleItemCount: 3
        visible: component.calc.SlopeSpinner.visible
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Theme.slopeSpinnerWidth
        Layout.preferredHeight: 3 * Theme.touchTarget
        Accessible.role: Accessible.SpinBox
        Accessible.name: component.calc.l_selectacourse.text
        Accessible.description: component.calc.SlopeSpinner.text
        Accessible.onIncreaseAction: component.calc.chooseSlope(component.calc.slopeIndex + 1)
        Accessible.onDecreaseAction: component.calc.chooseSlope(component.calc.slopeIndex - 1)
        onCurrentIndexChanged: if (currentIndex !== component.calc.slopeIndex) component.calc.chooseSlope(currentIndex)

        delegate: Label {
            id: slopeItem
            required property var modelData
            required property int index
            readonly property bool chosen: index === Tumbler.tumbler.currentIndex
            text: modelData
            textFormat: Text.PlainText
            font.pixelSize: Theme.titleFontSize
            font.bold: slopeItem.chosen
            color: slopeItem.chosen ? Theme.darkGreen : Theme.mutedText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            opacity: 1.0 - Math.abs(Tumbler.displacement) / (Tumbler.tumbler.visibleItemCount / 2)
        }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width
            height: Theme.touchTarget
            color: Theme.transparent
            border.color: Theme.rule
            radius: Theme.buttonRadius
        }
    }

    ControlInput {
        id: field
        control: component.calc.HandicapSpinner
        inputMethodHints: Qt.ImhPreferNumbers | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        Layout.preferredHeight: Theme.touchTarget
        onTextEdited: (text) => component.calc.editHandicap(text)
        Keys.onReleased: component.calc.keyReleased()
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.captionSpacing
        ControlLabel {
            control: component.calc.l_coursehandicap
            color: Theme.mutedText
            wrapMode: Text.NoWrap
        }
        ControlLabel {
            control: component.calc.CalculatedHandicap
            font.pixelSize: Theme.titleFontSize + 6
            font.bold: true
            color: Theme.darkGreen
            horizontalAlignment: Text.AlignRight
            Layout.fillWidth: true
            Accessible.name: component.calc.l_coursehandicap.text + " " + text
        }
    }
}
