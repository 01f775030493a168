import QtQuick
import QtQuick.Controls.Basic
import Fairlink

// The courses a search found; a tap opens the course's details. The list keeps
// its selection and its scroll position while the screen is covered.
Item {
    id: view

    required property CourseResultsScreen screen
    objectName: "CourseResultsView"

    ListView {
        id: list
        objectName: "CourseList"
        property bool restored: false

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 10
        height: view.screen.CourseList.heightCap > 0
                ? Math.min(contentHeight, view.screen.CourseList.heightCap, view.height - 20)
                : Math.min(contentHeight, view.height - 20)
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
        delegate: Courselist {}

        // Back on a retained screen: the list is where the member left it.
        Component.onCompleted: {
            contentY = view.screen.CourseList.contentY
            restored = true
        }
        onContentYChanged: if (restored) view.screen.CourseList.contentY = contentY
    }
}
