import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Fairlink

// The revision history: the golfer's handicap revisions, newest first as the
// server gives them.
Item {
    id: view

    required property GolferRevisionScreen screen
    objectName: "GolferRevisionView"

    Busy { control: view.screen.BusySpin }

    ColumnLayout {
        objectName: "s_container"
        anchors.fill: parent
        anchors.margins: Theme.screenMargin
        spacing: Theme.listScreenSpacing

        ResultListBox {
            visible: view.screen.ResultList.visible
            Layout.alignment: Qt.AlignTop

            ListView {
                id: list
                objectName: "ResultList"
                property bool restored: false

                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                Layout.preferredHeight: view.screen.ResultList.heightCap > 0
                                        ? Math.min(contentHeight, view.screen.ResultList.heightCap)
                                        : contentHeight
                Layout.maximumHeight: view.screen.ResultList.heightCap > 0 ? view.screen.ResultList.heightCap : -1
                visible: view.screen.ResultList.visible
                clip: true
                reuseItems: true
                boundsBehavior: Flickable.StopAtBounds
                model: view.screen.ResultList
                Accessible.role: Accessible.List
                Accessible.name: view.screen.title
                ScrollBar.vertical: ScrollBar {}
                currentIndex: view.screen.ResultList.selectedIndex
                highlightFollowsCurrentItem: false
                delegate: Revisionlist {}

                // Back on a retained screen: the list is where the member left it,
                // once it has its height and its rows (before that, the place would
                // be clamped to a list of no size).
                function restore() {
                    if (restored || height <= 0 || count === 0)
                        return
                    forceLayout()
                    contentY = view.screen.ResultList.contentY
                    restored = true
                }
                Component.onCompleted: restore()
                onHeightChanged: restore()
                onCountChanged: restore()
                onContentYChanged: if (restored) view.screen.ResultList.contentY = contentY
            }
        }

        Item { Layout.fillHeight: true }
    }
}
