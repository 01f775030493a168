import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Fairlink

// One row of the handicap card: a caption and a value, in an optional group
// that a screen can hide.
RowLayout {
    id: row

    property Control group: null
    required property Control caption
    required property Control value

    objectName: group ? group.name : value.name + "Row"
    Accessible.name: caption.text
    visible: (group ? group.visible : true) && value.visible
    Layout.fillWidth: true

    Label {
        objectName: row.caption.name
        text: row.caption.text
        visible: row.caption.visible
        textFormat: Text.PlainText
        Accessible.name: text
        color: Theme.mutedText
        font.pixelSize: Theme.fontSize
        Layout.alignment: Qt.AlignTop
    }
    ControlLabel {
        control: row.value
        horizontalAlignment: Text.AlignRight
        Layout.fillWidth: true
    }
}
