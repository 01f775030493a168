import QtQuick
import QtQuick.Layouts
import Fairlink

// The two switches of a posting form, each beside its caption; the
// tournament row is there for 18-hole rounds only.
Box {
    id: switches

    required property PostingFormScreen screen

    RowLayout {
        Layout.fillWidth: true
        ControlLabel {
            control: switches.screen.l_playedwith
            Layout.fillWidth: true
        }
        PostScoreSwitchSkin {
            control: switches.screen.PlayedWMemberSwitch
            accessibleName: switches.screen.l_playedwith.text
        }
    }
    RowLayout {
        objectName: "g_Tournament"
        visible: switches.screen.g_Tournament.visible
        Layout.fillWidth: true
        ControlLabel {
            control: switches.screen.l_tournament
            Layout.fillWidth: true
        }
        PostScoreSwitchSkin {
            control: switches.screen.TournamentSwitch
            accessibleName: switches.screen.l_tournament.text
        }
    }
}
