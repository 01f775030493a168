import QtQuick
import QtQuick.Controls.Basic
import Fairlink

// A tappable entry of a menu: a caption control shown as a full-width row.
ItemDelegate {
    id: entry

    required property Control control

    objectName: control.name
    text: control.text
    visible: control.visible
    enabled: control.enabled
    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)
    Accessible.role: Accessible.Button
    Accessible.name: text

    contentItem: CaptionRow {
        text: entry.text
        color: Theme.textColor(entry.control.styleName)
        bold: Theme.isBold(entry.control.styleName)
    }
    background: Rectangle {
        color: entry.down ? Theme.entryPressed : Theme.transparent
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.rule
        }
    }
}
