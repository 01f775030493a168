pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Fairlink

// One score: the new-score notice, the summary, and the scorecard grid that
// scrolls sideways when the card is wider than the screen.
Item {
    id: view

    required property ScoreDetailsScreen screen
    objectName: "ScoreDetailsView"

    readonly property var cardRows: [screen.R_Holes, screen.R_Par, screen.R_Gross,
                                     screen.R_Putts, screen.R_Gir, screen.R_Fir]

    Busy { control: view.screen.BusySpin }

    ScrollView {
        id: body
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: body.availableWidth
            spacing: Theme.sectionSpacing

            Item { Layout.preferredHeight: 2 }

            ControlLabel {
                control: view.screen.l_newscore
                font.bold: true
                color: Theme.darkGreen
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
                Layout.leftMargin: Theme.screenMargin
                Layout.rightMargin: Theme.screenMargin
            }

            Box {
                objectName: "Details"
                Accessible.name: view.screen.Details.text
                Layout.leftMargin: Theme.screenMargin
                Layout.rightMargin: Theme.screenMargin
                CardRow { caption: view.screen.l_coursename; value: view.screen.ScoreCourseName }
                CardRow { caption: view.screen.l_teebox; value: view.screen.ScoreTeeBoxName }
                CardRow { caption: view.screen.l_playdate; value: view.screen.ScorePlayDate }
                CardRow { caption: view.screen.l_holesplayed; value: view.screen.ScoreHolesPlayed }
                CardRow { caption: view.screen.l_grossscore; value: view.screen.ScoreGrossScore }
                CardRow { caption: view.screen.l_escscore; value: view.screen.ScoreESCScore }
                CardRow { caption: view.screen.l_rating; value: view.screen.ScoreRating }
                CardRow { caption: view.screen.l_slope; value: view.screen.ScoreSlope }
                CardRow { caption: view.screen.l_differential; value: view.screen.ScoreDifferential }
                CardRow { caption: view.screen.l_playtype; value: view.screen.ScorePlayType }
            }

            ControlLabel {
                control: view.screen.no_hbh
                color: Theme.mutedText
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
                Layout.leftMargin: Theme.noteMargin
                Layout.rightMargin: Theme.noteMargin
            }

            Box {
                objectName: "s_hbh"
                Accessible.name: view.screen.s_hbh.text
                visible: view.screen.s_hbh.visible
                Layout.leftMargin: Theme.screenMargin
                Layout.rightMargin: Theme.screenMargin

                RowLayout {
                    spacing: 0
                    Layout.fillWidth: true

                    // The row captions stay put while the cells scroll, as wide
                    // as the longest of them ("Coups roulés").
                    Column {
                        id: captions
                        readonly property real captionWidth: {
                            var widest = Theme.cellCaptionWidth
                            for (var i = 0; i < view.cardRows.length; ++i) {
                                if (view.cardRows[i].visible)
                                    widest = Math.max(widest, captionFont.advanceWidth(view.cardRows[i].text)
                                                              + 2 * Theme.cellCaptionPadding)
                            }
                            return Math.ceil(widest)
                        }
                        Layout.alignment: Qt.AlignTop
                        FontMetrics {
                            id: captionFont
                            font.pixelSize: Theme.smallFontSize
                            font.bold: true
                        }
                        Repeater {
                            model: view.cardRows
                            Rectangle {
                                id: caption
                                required property Control modelData
                                objectName: modelData.name
                                visible: modelData.visible
                                width: captions.captionWidth
                                height: Theme.cellHeight
                                color: Theme.rowTint2
                                border.width: 1
                                border.color: Theme.rule
                                Accessible.role: Accessible.RowHeader
                                Accessible.name: modelData.text
                                Label {
                                    anchors.verticalCenter: parent.verticalCenter
                                    anchors.left: parent.left
                                    anchors.leftMargin: Theme.cellCaptionPadding
                                    text: caption.modelData.text
                                    textFormat: Text.PlainText
                                    font.pixelSize: Theme.smallFontSize
                                    font.bold: true
                                    Accessible.ignored: true
                                }
                            }
                        }
                    }

                    Flickable {
                        id: cells
                        objectName: "ScorecardCells"
                        clip: true
                        flickableDirection: Flickable.HorizontalFlick
                        boundsBehavior: Flickable.StopAtBounds
                        contentWidth: columns.implicitWidth
                        contentHeight: columns.implicitHeight
                        implicitHeight: columns.implicitHeight
                        Layout.fillWidth: true
                        Layout.preferredHeight: columns.implicitHeight
                        ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AsNeeded }

                        Row {
                            id: columns
                            Repeater {
                                model: view.screen.Columns
                                ScoreColumn {
                                    required property ControlGroup modelData
                                    group: modelData
                                }
                            }
                        }
                    }
                }
            }

            Item { Layout.preferredHeight: 10 }
        }
    }
}
