import QtQuick
import QtQuick.Layouts
import Fairlink

// A white box grouping content (WhiteBoxSkin), with a vertical content group.
Rectangle {
    id: box

    default property alias content: column.data
    property int padding: 10

    color: Theme.box
    radius: 8
    border.color: Theme.rule
    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * padding

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: box.padding
        spacing: 6
    }
}
