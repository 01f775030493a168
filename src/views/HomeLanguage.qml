import QtQuick
import QtQuick.Layouts
import Fairlink

// The language chooser of the home screen; built the first time it is shown.
Box {
    id: part

    required property DefaultScreen screen

    Accessible.name: "Language"
    ControlLabel { control: part.screen.l_language }
    Flow {
        spacing: Theme.languageSpacing
        Layout.fillWidth: true
        LanguageChoice {
            label: part.screen.l_en
            flag: "english"
            accessibleName: "English"
            onChosen: part.screen.click_ChangeLanguage("en")
        }
        LanguageChoice {
            label: part.screen.l_fr
            flag: "french"
            accessibleName: "Français"
            onChosen: part.screen.click_ChangeLanguage("fr")
        }
    }
}
