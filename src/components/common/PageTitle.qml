import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Fairlink

// A page title band (PageTitleSkin): a tinted rectangle with a rule line.
Rectangle {
    required property Control control

    objectName: control.name
    visible: control.visible
    color: Theme.pageTitleBand
    Layout.fillWidth: true
    implicitHeight: titleLabel.implicitHeight + 16

    Label {
        id: titleLabel
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.titleMargin
        anchors.rightMargin: Theme.titleMargin
        text: parent.control.text
        textFormat: Text.PlainText
        font.pixelSize: Theme.titleFontSize
        font.bold: true
        color: Theme.pageTitleText
        wrapMode: Text.Wrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.rule
    }
}
