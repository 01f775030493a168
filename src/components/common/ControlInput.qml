import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Fairlink

// A text input bound to a screen control. The placeholder is the field's own
// text: focus and its loss go to the screen's placeholder rule. A password
// field masks what is typed, but not its own placeholder.
FocusScope {
    id: root

    required property Control control
    property bool password: false
    property string accessibleName: control.placeholder !== "" ? control.placeholder : control.name
    property alias inputMethodHints: field.inputMethodHints
    signal accepted()
    // The member changed the text (not the screen).
    signal textEdited(string text)

    implicitWidth: field.implicitWidth
    implicitHeight: Math.max(Theme.touchTarget, field.implicitHeight,
                             placeholder.visible ? placeholder.implicitHeight + field.topPadding + field.bottomPadding : 0)
    visible: control.visible
    Layout.fillWidth: true

    TextField {
        id: field

        anchors.fill: parent
        focus: true
        objectName: root.control.name
        text: root.control.text
        enabled: root.control.enabled
        // Only the placeholder itself is shown unmasked: a field that has the focus
        // holds what the member types, even when that is the word "Password".
        echoMode: root.password && !(root.control.showsPlaceholder && !activeFocus) ? TextInput.Password : TextInput.Normal
        // A placeholder not being edited is drawn wrapped by the label below.
        color: placeholder.visible ? Theme.transparent : root.control.showsPlaceholder ? Theme.mutedText : Theme.text
        font.pixelSize: Theme.fontSize
        inputMethodHints: root.password ? Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase : Qt.ImhNone
        Accessible.name: root.accessibleName
        // Qt Quick hands a field's real text to the accessibility tree even when
        // it is masked, where any program on the bus can read it: a password
        // field leaves the tree to the stand-in below.
        Accessible.ignored: root.password

        onTextEdited: {
            root.control.text = text
            root.textEdited(text)
        }
        onActiveFocusChanged: activeFocus ? root.control.focusIn() : root.control.focusOut()
        // A text the member is not editing shows from its beginning, so a long
        // placeholder reads from its first word.
        onTextChanged: if (!activeFocus) cursorPosition = 0
        Component.onCompleted: cursorPosition = 0
        onAccepted: root.accepted()
    }

    // A long placeholder ("Search by Name or Handicap Number") wraps inside the
    // field rather than running off its edge; the field grows to hold it.
    Label {
        id: placeholder
        objectName: root.control.name + "_placeholder"
        visible: root.control.showsPlaceholder && !field.activeFocus && field.text !== ""
        x: field.leftPadding
        width: field.width - field.leftPadding - field.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        text: field.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: field.font
        color: Theme.mutedText
        Accessible.ignored: true
    }

    // What a screen reader finds in a password field's place: its name, and
    // only the mask that is drawn. Qt Quick reports no name for a password
    // field; the description carries it, and screen readers announce that.
    Item {
        property string text: field.displayText

        anchors.fill: parent
        visible: root.password
        Accessible.ignored: !root.password
        Accessible.role: Accessible.EditableText
        Accessible.name: root.accessibleName
        Accessible.description: root.accessibleName
        Accessible.passwordEdit: true
        Accessible.editable: true
        Accessible.focusable: true
        Accessible.focused: field.activeFocus
        Accessible.onPressAction: field.forceActiveFocus()
    }
}
