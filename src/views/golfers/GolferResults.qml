pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Fairlink

// The golfers a search found; a tap opens a golfer's card. The list comes
// back scrolled and chosen as it was left.
Item {
    id: view

    required property GolferResultsScreen screen
    objectName: "GolferResultsView"

    Item {
        id: container
        objectName: "s_container"
        anchors.fill: parent

        // The result list's box, drawn around the list.
        ResultListBox {
            visible: list.visible
            x: list.x - border.width
            y: list.y - border.width
            width: list.width + 2 * border.width
            height: list.height + 2 * border.width
        }

        ListView {
            id: list
            objectName: "ResultList"
            readonly property ResultList results: view.screen.ResultList
            property bool restored: false

            // Inset as the other result lists are.
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.boxPadding
            height: results.heightCap > 0
                    ? Math.min(contentHeight, results.heightCap, parent.height - 2 * Theme.boxPadding)
                    : parent.height - 2 * Theme.boxPadding
            visible: results.visible
            clip: true
            // Rows scrolled away are reused for the rows scrolled in: a long
            // list keeps as many row items as the screen shows.
            reuseItems: true
            boundsBehavior: Flickable.StopAtBounds
            model: results
            Accessible.role: Accessible.List
            Accessible.name: view.screen.title

            delegate: GolferList {
                width: list.width
                chosen: index === list.results.selectedIndex
                onClicked: list.results.select(index)
            }

            ScrollIndicator.vertical: ScrollIndicator {}

            // Where the member left the list: back there once the rows are laid out.
            Component.onCompleted: {
                contentY = results.contentY
                restored = true
            }
            onContentYChanged: if (restored) results.contentY = contentY
        }
    }
}
