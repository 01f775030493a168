import QtQuick
import QtQuick.Layouts
import Fairlink

// A white box grouping content (WhiteBoxSkin), with a vertical content group.
Rectangle {
    id: box

    default property alias content: column.data
    property int padding: Theme.boxPadding

    color: Theme.box
    radius: Theme.boxRadius
    border.color: Theme.rule
    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * padding

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: box.padding
        spacing: Theme.boxSpacing
    }
}
