import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Fairlink

// One hole of the hole-by-hole form: its caption over its distance, Down, the
// score (a tap puts it back to par), Up, and the par. A hidden hole takes no
// room. A screen reader hears the row's summary: "Hole 7, par 4, score 5".
Rectangle {
    id: row

    required property ControlGroup group
    // The width of the par column, shared with the headings.
    property real parWidth: Theme.holeParWidth

    signal stepped(int step)

    readonly property Control hole: group.control("Hole")
    readonly property Control score: group.control("Score")
    readonly property Control par: group.control("Par")

    objectName: group.name
    visible: group.visible
    color: Theme.rowTint(group.number - 1)
    Layout.fillWidth: true
    implicitHeight: Theme.holeRowHeight
    Accessible.role: Accessible.Row
    Accessible.name: group.control("Summary").text

    // Up or Down: a glyph on its face, its name and the hole for a screen reader.
    component StepButton: Button {
        id: stepButton
        required property Control control
        required property string holeCaption
        property string face
        objectName: control.name
        text: face
        Accessible.name: control.text + ", " + holeCaption
        implicitWidth: Theme.touchTarget
        implicitHeight: Theme.touchTarget
        font.pixelSize: Theme.titleFontSize
        font.bold: true
        topPadding: Theme.buttonShadowInset
        bottomPadding: Theme.buttonShadowInset + Theme.buttonShadowOffset
        contentItem: Label {
            text: stepButton.text
            textFormat: Text.PlainText
            font: stepButton.font
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: Theme.buttonLabelColor(stepButton.down, stepButton.enabled)
        }
        background: ButtonSkin {
            down: stepButton.down
            enabledLook: stepButton.enabled
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.holeRowPadding
        anchors.rightMargin: Theme.holeRowPadding
        spacing: Theme.holeRowSpacing

        // The hole's caption over its distance, so that the caption has the
        // room it needs in French ("Trou 18").
        ColumnLayout {
            spacing: 0
            Layout.fillWidth: true
            ControlLabel {
                control: row.hole
                font.bold: true
                wrapMode: Text.NoWrap
                Layout.fillWidth: true
            }
            ControlLabel {
                control: row.group.control("Dist")
                color: Theme.mutedText
                font.pixelSize: Theme.smallFontSize
                wrapMode: Text.NoWrap
                Layout.fillWidth: true
            }
        }
        StepButton {
            control: row.group.control("Down")
            face: "\u2212"
            holeCaption: row.hole.text
            onClicked: row.stepped(-1)
        }
        ItemDelegate {
            objectName: row.score.name
            implicitWidth: Theme.touchTarget
            implicitHeight: Theme.touchTarget
            Accessible.role: Accessible.Button
            Accessible.name: row.group.control("Summary").text
            onClicked: row.stepped(0)
            contentItem: Label {
                text: row.score.text
                textFormat: Text.PlainText
                color: Theme.textColor(row.score.styleName)
                font.pixelSize: Theme.titleFontSize
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                color: Theme.box
                radius: Theme.buttonRadius
                border.color: Theme.rule
            }
        }
        StepButton {
            control: row.group.control("Up")
            face: "+"
            holeCaption: row.hole.text
            onClicked: row.stepped(1)
        }
        ControlLabel {
            control: row.par
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.NoWrap
            Layout.preferredWidth: row.parWidth
        }
    }
}
