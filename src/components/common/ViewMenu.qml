import QtQuick
import QtQuick.Controls.Basic
import Fairlink

// The view menu of the screen on top, under the button that opens it: one
// entry per choice the screen offers. A choice closes the menu before the
// screen moves on, so its entries go with the screen that had them.
Menu {
    id: viewMenu

    required property V4 app

    y: viewMenu.parent ? viewMenu.parent.height : 0

    Repeater {
        model: viewMenu.app.stack.current ? viewMenu.app.stack.current.viewMenu : []
        MenuItem {
            id: menuEntry
            required property var modelData
            objectName: modelData.name
            text: modelData.text
            Accessible.name: modelData.text
            contentItem: Label {
                text: menuEntry.text
                textFormat: Text.PlainText
                font: menuEntry.font
                leftPadding: Theme.menuEntryPadding
                verticalAlignment: Text.AlignVCenter
            }
            onTriggered: {
                const name = modelData.name
                viewMenu.close()
                viewMenu.app.stack.current.chooseMenu(name)
            }
        }
    }
}
