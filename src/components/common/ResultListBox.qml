import QtQuick
import QtQuick.Layouts
import Fairlink

// The box around a result list (ResultListSkin): a filled rectangle behind a
// vertical content group that holds the list.
Rectangle {
    id: frame

    default property alias content: column.data

    color: Theme.resultListBox
    radius: Theme.resultListRadius
    border.color: Theme.resultListEdge
    border.width: 1
    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * border.width
    clip: true

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: frame.border.width
        spacing: 0
    }
}
