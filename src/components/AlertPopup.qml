import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Fairlink

// One alert pop-up, not modal: the screen under it still takes input.
Popup {
    id: popupItem

    required property MyPopUp alert

    objectName: "Alert"
    parent: T.Overlay.overlay
    x: alert.x
    y: alert.y
    width: alert.width
    modal: false
    focus: false
    closePolicy: Popup.NoAutoClose
    padding: 0

    Component.onCompleted: open()
    onOpened: alert.opened(height)
    // The message wraps after the pop-up is first laid out: centre it again on
    // its real height.
    onHeightChanged: if (visible) alert.opened(height)

    background: Rectangle {
        color: Theme.box
        border.color: Theme.rule
        radius: Theme.alertRadius
    }

    contentItem: ColumnLayout {
        spacing: 0
        // The title window, with its close control.
        Rectangle {
            objectName: "PopTitle"
            color: Theme.alertTitleBand
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.touchTarget
            radius: Theme.alertRadius
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.alertTitlePadding
                Label {
                    text: popupItem.alert.DisplayTitle
                    textFormat: Text.PlainText
                    color: Theme.lightText
                    font.bold: true
                    font.pixelSize: Theme.fontSize
                    Layout.fillWidth: true
                }
                FlatButton {
                    objectName: "AlertClose"
                    text: "\u2715"
                    Accessible.name: qsTr("Close")
                    Layout.fillHeight: true
                    Layout.preferredWidth: Theme.touchTarget
                    onClicked: popupItem.alert.close()
                }
            }
        }
        Label {
            objectName: "AlertMessage"
            text: popupItem.alert.ErrorMesg
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Theme.fontSize
            color: Theme.text
            Layout.fillWidth: true
            Layout.margins: Theme.alertMessageMargin
        }
        SkinButton {
            objectName: "AlertOK"
            text: "OK"
            Accessible.name: "OK"
            implicitWidth: Math.max(2 * Theme.touchTarget, implicitContentWidth + leftPadding + rightPadding)
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: Theme.alertButtonMargin
            onClicked: popupItem.alert.close()
        }
    }
}
