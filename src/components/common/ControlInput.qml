import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Fairlink

// A text input bound to a screen control. The placeholder is the field's own
// text: focus and its loss go to the screen's placeholder rule. A password
// field masks what is typed, but not its own placeholder.
TextField {
    id: field

    required property Control control
    property bool password: false
    property string accessibleName: control.placeholder !== "" ? control.placeholder : control.objectName

    objectName: control.objectName
    text: control.text
    visible: control.visible
    enabled: control.enabled
    // Only the placeholder itself is shown unmasked: a field that has the focus
    // holds what the member types, even when that is the word "Password".
    echoMode: password && !(control.showsPlaceholder && !activeFocus) ? TextInput.Password : TextInput.Normal
    color: control.showsPlaceholder ? Theme.mutedText : Theme.text
    font.pixelSize: Theme.fontSize
    inputMethodHints: password ? Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase : Qt.ImhNone
    Layout.fillWidth: true
    Accessible.name: accessibleName

    onTextEdited: control.text = text
    onActiveFocusChanged: activeFocus ? control.focusIn() : control.focusOut()
}
