import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Fairlink

// The posting forms' date picker: month, day and year wheels over a
// selection band, in a framed box whose corner, border and band follow the
// screen's density. The form keeps the date and its range; a wheel that
// lands outside the range is brought back by the form.
Rectangle {
    id: spinner

    required property PostingFormScreen screen

    objectName: "DatePlayed"
    // The frame in pixels of the screen's density class.
    readonly property int cornerRadius: Theme.densityClass === 320 ? 10 : Theme.densityClass === 240 ? 8 : 5
    readonly property int borderThickness: Theme.densityClass === 320 ? 2 : 1
    readonly property int bandHeight: Theme.densityClass === 320 ? 70 : Theme.densityClass === 240 ? 50 : 30
    readonly property real pixelsPerUnit: Theme.densityFactor
    readonly property real rowHeight: Math.max(bandHeight / pixelsPerUnit, 30)
    readonly property var monthNames: ["Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]

    // The wheels take the form's date once they are laid out; until then a
    // wheel's position says nothing the member chose.
    property bool syncing: true

    Layout.fillWidth: true
    implicitHeight: rowHeight * 3 + 2 * borderThickness
    radius: cornerRadius / pixelsPerUnit
    border.width: Math.max(1, borderThickness / pixelsPerUnit)
    border.color: Theme.rule
    color: Theme.box
    clip: true

    // A wheel that comes to rest changes its own part of the date; the other
    // parts are taken from the form, which holds the date.
    function apply(year: int, month: int, day: int) {
        if (syncing)
            return
        screen.setDatePlayed(year, month, day)
        sync()
    }

    function sync() {
        syncing = true
        // Straight to the date, without spinning there.
        monthWheel.show(screen.playedMonth - 1)
        dayWheel.show(screen.playedDay - 1)
        yearWheel.show(screen.playedYear - screen.firstYear)
        syncing = false
    }

    Timer {
        id: firstSync
        interval: 0
        onTriggered: spinner.sync()
    }
    Component.onCompleted: firstSync.start()

    Connections {
        target: spinner.screen
        function onDatePlayedChanged() { spinner.sync() }
    }

    Rectangle {
        objectName: "SelectionBand"
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: spinner.rowHeight
        color: Theme.rowTint2
        border.color: Theme.rule
    }

    // One wheel: its entries' captions are its model.
    component Wheel: Tumbler {
        property string accessibleName
        signal settled()
        function show(index: int) {
            if (index === currentIndex)
                return
            currentIndex = index
            positionViewAtIndex(index, Tumbler.Center)
        }
        wrap: false
        visibleItemCount: 3
        Layout.fillHeight: true
        Layout.fillWidth: true
        Accessible.name: accessibleName
        Accessible.description: currentIndex >= 0 && currentIndex < count ? model[currentIndex] : ""
        onCurrentIndexChanged: if (!moving) settled()
        onMovingChanged: if (!moving) settled()
        delegate: Component {
            Label {
                required property string modelData
                required property int index
                text: modelData
                textFormat: Text.PlainText
                font.pixelSize: Theme.fontSize
                font.bold: index === Tumbler.tumbler.currentIndex
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                opacity: 1.0 - Math.abs(Tumbler.displacement) / (Tumbler.tumbler.visibleItemCount / 2)
            }
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: spinner.border.width
        spacing: 0

        Wheel {
            id: monthWheel
            objectName: "MonthWheel"
            model: spinner.monthNames.map(name => spinner.screen.label(name))
            accessibleName: spinner.screen.label("Month")
            onSettled: spinner.apply(spinner.screen.playedYear, currentIndex + 1, spinner.screen.playedDay)
        }
        Wheel {
            id: dayWheel
            objectName: "DayWheel"
            model: Array.from({ length: 31 }, (_, i) => String(i + 1))
            accessibleName: spinner.screen.label("Day")
            onSettled: spinner.apply(spinner.screen.playedYear, spinner.screen.playedMonth, currentIndex + 1)
        }
        Wheel {
            id: yearWheel
            objectName: "YearWheel"
            model: Array.from({ length: spinner.screen.lastYear - spinner.screen.firstYear + 1 },
                              (_, i) => String(spinner.screen.firstYear + i))
            accessibleName: spinner.screen.label("Year")
            onSettled: spinner.apply(spinner.screen.firstYear + currentIndex, spinner.screen.playedMonth,
                                     spinner.screen.playedDay)
        }
    }
}
