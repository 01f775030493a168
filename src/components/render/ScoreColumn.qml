import QtQuick
import Fairlink

// One column of a scorecard (a hole, or a total): its six cells, each shown
// while its row is.
Column {
    id: scoreColumn

    required property ControlGroup group

    objectName: group.name
    visible: group.visible

    ScoreCell {
        objectName: scoreColumn.group.name + "_Hole"
        control: scoreColumn.group.control("Hole")
        spoken: scoreColumn.group.control("Spoken").text
    }
    ScoreCell {
        objectName: scoreColumn.group.name + "_Par"
        control: scoreColumn.group.control("Par")
        spoken: scoreColumn.group.control("Spoken").text
    }
    ScoreCell {
        objectName: scoreColumn.group.name + "_Gross"
        control: scoreColumn.group.control("Gross")
        spoken: scoreColumn.group.control("Spoken").text
    }
    ScoreCell {
        objectName: scoreColumn.group.name + "_Putts"
        control: scoreColumn.group.control("Putts")
        spoken: scoreColumn.group.control("Spoken").text
    }
    ScoreCell {
        objectName: scoreColumn.group.name + "_Gir"
        control: scoreColumn.group.control("Gir")
        spoken: scoreColumn.group.control("Spoken").text
    }
    ScoreCell {
        objectName: scoreColumn.group.name + "_Fir"
        control: scoreColumn.group.control("Fir")
        spoken: scoreColumn.group.control("Spoken").text
    }
}
