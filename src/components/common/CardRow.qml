import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Fairlink

// One row of the handicap card: a caption and a value, in an optional group
// that a screen can hide.
RowLayout {
    id: row

    property Control group: null
    property Control caption: null
    property string captionText: ""
    required property Control value

    objectName: group ? group.objectName : value.objectName + "Row"
    visible: (group ? group.visible : true) && value.visible
    Layout.fillWidth: true

    Label {
        objectName: row.caption ? row.caption.objectName : ""
        text: row.caption ? row.caption.text : row.captionText
        visible: row.caption ? row.caption.visible : true
        textFormat: Text.PlainText
        Accessible.name: text
        color: Theme.mutedText
        font.pixelSize: Theme.fontSize
    }
    ControlLabel {
        control: row.value
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignRight
        Layout.fillWidth: true
    }
}
