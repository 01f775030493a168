import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Fairlink

// A tappable entry of a menu: a caption control shown as a full-width row.
ItemDelegate {
    id: entry

    required property Control control

    objectName: control.name
    text: control.text
    visible: control.visible
    enabled: control.enabled
    Layout.fillWidth: true
    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)
    Accessible.role: Accessible.Button
    Accessible.name: text

    contentItem: RowLayout {
        spacing: Theme.captionButtonSpacing
        Text {
            text: entry.text
            textFormat: Text.PlainText
            color: Theme.textColor(entry.control.styleName)
            font.bold: Theme.isBold(entry.control.styleName)
            font.pixelSize: Theme.fontSize
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Text {
            text: "\u203A"
            color: Theme.mutedText
            font.pixelSize: Theme.titleFontSize
        }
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
