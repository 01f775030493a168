pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Fairlink

// A region list as a spinner, in its container control: the chosen entry sits
// in the middle band, one entry shown above and below it.
Item {
    id: spinner

    required property Control container
    required property RegionList regions
    property string caption: ""

    objectName: container.name
    visible: container.visible
    Layout.fillWidth: true
    implicitHeight: tumbler.implicitHeight

    Rectangle {
        anchors.centerIn: tumbler
        width: tumbler.width
        height: tumbler.height / tumbler.visibleItemCount
        color: Theme.rowTint2
        border.color: Theme.rule
        radius: Theme.spinnerBandRadius
    }

    Tumbler {
        id: tumbler
        objectName: spinner.regions.objectName
        anchors.left: parent.left
        anchors.right: parent.right
        implicitHeight: visibleItemCount * Theme.touchTarget
        visibleItemCount: 3
        wrap: false
        model: spinner.regions.texts
        currentIndex: spinner.regions.currentIndex
        onCurrentIndexChanged: if (currentIndex >= 0) spinner.regions.currentIndex = currentIndex
        // A screen reader hears the caption and the chosen region, and steps
        // through the list with its up and down.
        Accessible.role: Accessible.SpinBox
        Accessible.name: spinner.caption
        Accessible.description: spinner.regions.currentText
        Accessible.onIncreaseAction: spinner.regions.currentIndex = Math.min(count - 1, currentIndex + 1)
        Accessible.onDecreaseAction: spinner.regions.currentIndex = Math.max(0, currentIndex - 1)

        delegate: Label {
            required property string modelData
            required property int index
            text: modelData
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontSize
            font.bold: index === tumbler.currentIndex
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            opacity: 1.0 - Math.abs(Tumbler.displacement) / (tumbler.visibleItemCount / 2 + 0.5)
        }
    }
}
