import QtQuick
import QtQuick.Controls.Basic
import Fairlink

// The home screen's view.
Item {
    id: view
    required property Screen screen
    objectName: "DefaultView"
}
