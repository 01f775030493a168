pragma Singleton
import QtQuick

// The app's look: colours, the named text styles screens set at run time,
// and the choice of an image by screen density.
QtObject {
    id: theme

    // Set by the main window from the device profile.
    property int densityClass: 160

    readonly property color green: "#1f6b3a"
    readonly property color darkGreen: "#124424"
    readonly property color blue: "#1d5fa8"
    readonly property color red: "#b3261e"
    readonly property color orange: "#e8731e"
    readonly property color text: "#1b1b1b"
    readonly property color mutedText: "#5c5c5c"
    readonly property color box: "#ffffff"
    readonly property color rule: "#c9d6c4"
    readonly property color rowTint1: "#f6f9f4"
    readonly property color rowTint2: "#e9f1e5"
    readonly property int fontSize: 15
    readonly property int smallFontSize: 12
    readonly property int titleFontSize: 18
    // The smallest a control a finger taps may be, each way.
    readonly property int touchTarget: 48
    // The shade behind the busy indicator, so it never sits on bare text.
    readonly property color busyBackdrop: "#d9ffffff"

    // A style name may combine several names separated by spaces.
    function hasStyle(styleName, name) {
        return (" " + styleName + " ").indexOf(" " + name + " ") >= 0
    }

    function textColor(styleName) {
        if (hasStyle(styleName, "orangef")) return orange
        if (hasStyle(styleName, "redf")) return red
        if (hasStyle(styleName, "greenf")) return green
        if (hasStyle(styleName, "bluef")) return blue
        if (hasStyle(styleName, "blackf")) return "#000000"
        return text
    }

    // What a screen reader says for a caption: its text without the closing
    // colon ("Password:" is read "Password").
    function spoken(caption) {
        return caption.replace(/\s*:\s*$/, "")
    }

    function isBold(styleName) {
        return hasStyle(styleName, "orangef")
    }

    // Branded images come in a base, a 1.5 times and a 2 times version.
    function densityImage(base, ext) {
        var suffix = densityClass === 320 ? "_2x" : densityClass === 240 ? "_15x" : ""
        return "qrc:/qt/qml/Fairlink/skins/" + base + suffix + "." + ext
    }

    // Icons come in fixed pixel sizes; pick the one drawn closest to its size.
    function icon(base, layoutSize, sizes) {
        var factor = densityClass === 320 ? 2 : densityClass === 240 ? 1.5 : 1
        var want = layoutSize * factor
        var chosen = sizes[sizes.length - 1]
        for (var i = 0; i < sizes.length; ++i) {
            if (sizes[i] >= want) { chosen = sizes[i]; break }
        }
        return "qrc:/qt/qml/Fairlink/skins/" + base + "_" + chosen + ".png"
    }
}
