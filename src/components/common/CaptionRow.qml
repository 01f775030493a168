import QtQuick
import Fairlink

// A menu entry's content: its caption, wrapping, and a chevron at the right
// end. Both take whole units and sit centred on a whole unit, placed by hand
// so the home screen's first frame needs no layout engine.
Item {
    id: row

    property alias text: caption.text
    property alias color: caption.color
    property alias bold: caption.font.bold

    implicitWidth: caption.implicitWidth + Theme.captionButtonSpacing + chevron.implicitWidth
    implicitHeight: Math.max(caption.height, chevron.height)

    Text {
        id: caption
        textFormat: Text.PlainText
        font.pixelSize: Theme.fontSize
        wrapMode: Text.Wrap
        width: chevron.x - Theme.captionButtonSpacing
        height: Math.ceil(implicitHeight)
        y: Math.round((row.height - height) / 2)
    }
    Text {
        id: chevron
        text: "\u203A"
        color: Theme.mutedText
        font.pixelSize: Theme.titleFontSize
        x: row.width - width
        width: Math.ceil(implicitWidth)
        height: Math.ceil(implicitHeight)
        y: Math.round((row.height - height) / 2)
    }
}
