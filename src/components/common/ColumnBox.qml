import QtQuick
import Fairlink

// Box's white box with a plain column inside, for the home screen: it is on
// the first frame of every start, and a column needs no layout engine. Each
// entry takes the box's width itself (width: parent.width).
Rectangle {
    id: box

    default property alias content: column.data
    property int padding: Theme.boxPadding

    color: Theme.box
    radius: Theme.boxRadius
    border.color: Theme.rule
    implicitHeight: column.implicitHeight + 2 * padding

    Column {
        id: column
        anchors.fill: parent
        anchors.margins: box.padding
        spacing: Theme.boxSpacing
    }
}
