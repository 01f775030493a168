pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Fairlink

// The courses a search found; a tap opens the course's details. The list keeps
// its selection and its scroll position while the screen is covered.
Item {
    id: view

    required property CourseResultsScreen screen
    objectName: "CourseResultsView"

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
        objectName: "CourseList"
        property bool restored: false
        // The unit of the rows' distances, in the member's language.
        readonly property string distanceUnit: view.screen.translate("mi")

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.boxPadding
        height: view.screen.CourseList.heightCap > 0
                ? Math.min(contentHeight, view.screen.CourseList.heightCap, view.height - 2 * Theme.boxPadding)
                : Math.min(contentHeight, view.height - 2 * Theme.boxPadding)
        visible: view.screen.CourseList.visible
        clip: true
        reuseItems: true
        boundsBehavior: Flickable.StopAtBounds
        model: view.screen.CourseList
        Accessible.role: Accessible.List
        Accessible.name: view.screen.title
        ScrollBar.vertical: ScrollBar {}

        // The selected row is the list's current one.
        currentIndex: view.screen.CourseList.selectedIndex
        highlightFollowsCurrentItem: false
        delegate: Courselist { distanceUnit: list.distanceUnit }

        // Back on a retained screen: the list is where the member left it.
        Component.onCompleted: {
            contentY = view.screen.CourseList.contentY
            restored = true
        }
        onContentYChanged: if (restored) view.screen.CourseList.contentY = contentY
    }
}
