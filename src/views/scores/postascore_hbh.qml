pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Fairlink

// The hole-by-hole posting form: the date played, one row per hole played,
// the totals, the two switches and Post.
Item {
    id: view

    required property PostAScoreHbhScreen screen
    objectName: "PostAScoreHbhView"

    Busy { control: view.screen.BusySpin }

    ScrollView {
        id: body
        objectName: "MainBody"
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: body.availableWidth
            spacing: Theme.sectionSpacing

            PostingHeading { screen: view.screen }

            Box {
                Layout.leftMargin: Theme.screenMargin
                Layout.rightMargin: Theme.screenMargin
                ControlLabel {
                    control: view.screen.l_dateplayed
                    Layout.fillWidth: true
                }
                CustomDateSpinner { screen: view.screen }
            }

            ControlLabel {
                control: view.screen.l_scorecard
                Layout.fillWidth: true
                Layout.leftMargin: Theme.noteMargin
                Layout.rightMargin: Theme.noteMargin
            }

            ColumnLayout {
                id: holes
                objectName: "Holes"
                // The columns shared by the headings, the holes and the totals, each
                // as wide as its heading in the member's language ("Normale").
                readonly property real scoreWidth: Math.max(3 * Theme.touchTarget + 2 * Theme.holeRowSpacing,
                                                            scoreHeading.implicitWidth)
                readonly property real parWidth: Math.max(Theme.holeParWidth, parHeading.implicitWidth)
                visible: view.screen.rowsBuilt
                spacing: 0
                Layout.fillWidth: true
                Layout.leftMargin: Theme.holeTableMargin
                Layout.rightMargin: Theme.holeTableMargin

                RowLayout {
                    objectName: "HoleHeadings"
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.holeRowPadding
                    Layout.rightMargin: Theme.holeRowPadding
                    spacing: Theme.holeRowSpacing
                    component Heading: Label {
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.smallFontSize
                        color: Theme.mutedText
                        horizontalAlignment: Text.AlignHCenter
                    }
                    Heading {
                        text: view.screen.label("Hole") + " / " + view.screen.label("Dist")
                        horizontalAlignment: Text.AlignLeft
                        Layout.fillWidth: true
                    }
                    Heading {
                        id: scoreHeading
                        text: view.screen.label("Score")
                        Layout.preferredWidth: holes.scoreWidth
                    }
                    Heading {
                        id: parHeading
                        text: view.screen.label("Par")
                        Layout.preferredWidth: holes.parWidth
                    }
                }

                Repeater {
                    model: view.screen.holeRows
                    HBH_HoleGroup {
                        required property ControlGroup modelData
                        group: modelData
                        parWidth: holes.parWidth
                        onStepped: (step) => view.screen.updateHoleScore(group.number, step)
                    }
                }

                Rectangle {
                    objectName: "TotalGroup"
                    visible: view.screen.TotalGroup.visible
                    color: Theme.rowTint2
                    Layout.fillWidth: true
                    implicitHeight: Theme.holeRowHeight
                    Accessible.role: Accessible.Row
                    Accessible.name: view.screen.l_total.text + ", " + view.screen.label("score") + " "
                                     + view.screen.TScore.text + ", " + view.screen.label("Dist") + " "
                                     + view.screen.TDist.text
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: Theme.holeRowPadding
                        anchors.rightMargin: Theme.holeRowPadding
                        spacing: Theme.holeRowSpacing
                        ColumnLayout {
                            spacing: 0
                            Layout.fillWidth: true
                            ControlLabel {
                                control: view.screen.l_total
                                font.bold: true
                                Layout.fillWidth: true
                            }
                            ControlLabel {
                                control: view.screen.TDist
                                color: Theme.mutedText
                                font.pixelSize: Theme.smallFontSize
                                Layout.fillWidth: true
                            }
                        }
                        ControlLabel {
                            control: view.screen.TScore
                            font.bold: true
                            font.pixelSize: Theme.titleFontSize
                            horizontalAlignment: Text.AlignHCenter
                            Layout.preferredWidth: holes.scoreWidth
                        }
                        Item { Layout.preferredWidth: holes.parWidth }
                    }
                }
            }

            PostingSwitches {
                screen: view.screen
                Layout.leftMargin: Theme.screenMargin
                Layout.rightMargin: Theme.screenMargin
            }

            PostingActions { screen: view.screen }

            Item { implicitHeight: 10 }
        }
    }
}
