import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Fairlink

// One tappable choice of a pair: an icon and its label, the chosen one in
// "orangef", the other in "blackf". A screen reader reads the pair as radio
// buttons, the chosen one checked; the look is the label's alone.
T.RadioButton {
    id: choice

    required property Control label
    required property string flag
    property string accessibleName: label.text

    signal chosen()

    objectName: label.name + "Choice"
    checked: label.styleName === "orangef"
    Accessible.name: accessibleName
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)
    // Room around the label, so the chosen one's bold text keeps off the box's edge.
    leftPadding: Theme.languageChoiceLeftPadding
    rightPadding: Theme.languageChoiceRightPadding
    onClicked: chosen()

    contentItem: RowLayout {
        spacing: Theme.languageChoiceSpacing
        Image {
            source: Theme.icon(choice.flag, Theme.flagSize, [32, 64])
            sourceSize.width: Theme.flagSize
            Layout.preferredWidth: Theme.flagSize
            fillMode: Image.PreserveAspectFit
        }
        ControlLabel { control: choice.label }
    }
}
