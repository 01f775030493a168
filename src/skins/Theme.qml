pragma Singleton
import QtQuick
import Fairlink

// The app's look: colours, the named text styles screens set at run time,
// and the choice of an image by screen density.
QtObject {
    id: theme

    // Set by the main window from the device profile.
    property int densityClass: 160
    // Device pixels per layout unit (the device's density factor).
    property real densityFactor: 1

    // The colour families of the three button skins and the text styles.
    readonly property color green: "#1f6b3a"
    readonly property color darkGreen: "#124424"
    readonly property color blue: "#1d5fa8"
    readonly property color red: "#b3261e"
    readonly property color orange: "#e8731e"
    readonly property color black: "#000000"
    readonly property color white: "#ffffff"
    readonly property color transparent: "transparent"

    // Text.
    readonly property color text: "#1b1b1b"
    readonly property color mutedText: "#5c5c5c"
    readonly property color lightText: "#ffffff"
    // Texts are in the platform's own sans-serif face, the application's
    // default family, which no item sets: naming it ("sans-serif") made every
    // size miss here and fall back through fontconfig to that same face.
    readonly property int fontSize: 15
    readonly property int smallFontSize: 12
    readonly property int cellFontSize: 13
    readonly property int titleFontSize: 18
    // The action bar's title, when it takes two lines.
    readonly property real titleLineHeight: 0.9
    readonly property int markFontSize: 18

    // The layout of a screen: the gap between its edges and its boxes, and
    // between the boxes and texts stacked down it.
    readonly property int screenMargin: 10
    readonly property int sectionSpacing: 10
    // A screen that is mostly one list keeps its title close to the list.
    readonly property int listScreenSpacing: 6
    // Free text outside a box (a note, an error) sits further in than the boxes.
    readonly property int noteMargin: 14
    // Buttons side by side or stacked in a box.
    readonly property int buttonSpacing: 10
    // A caption and its value on one line.
    readonly property int captionSpacing: 10
    // The parts of a line that flows (a town, a region, a postcode).
    readonly property int wordSpacing: 6
    // A screen that is a stack of large choices (the score menu, the holes played).
    readonly property int menuMargin: 20
    readonly property int menuSpacing: 14
    readonly property int stepChoiceSpacing: 12
    // The home screen's menu box and the link at the foot of the screen.
    readonly property int menuBoxPadding: 4
    readonly property int footerMargin: 4
    // The row of actions fixed at the foot of the registration form.
    readonly property int actionRowPadding: 8
    // The post button and the outcome below it.
    readonly property int outcomeSpacing: 8
    // The language choices: the flags, their labels and the room between them.
    readonly property int languageSpacing: 16
    readonly property int languageChoiceSpacing: 6
    readonly property int languageChoiceLeftPadding: 4
    readonly property int languageChoiceRightPadding: 8
    readonly property int flagSize: 32
    // The course handicap calculator.
    readonly property int calculatorSpacing: 8
    readonly property int slopeSpinnerWidth: 120
    // The band behind a spinner's chosen entry.
    readonly property int spinnerBandRadius: 4

    // BackSkin: the window behind the background image, fully opaque.
    readonly property color windowColor: "#ffffff"

    // ActionBarSkin: its texts and icons, and its flat buttons.
    readonly property int actionBarHeight: 48
    readonly property int logoSize: 32
    readonly property int navigationIconSize: 24
    readonly property color actionBarText: "#ffffff"
    readonly property color actionBarPressed: "#40ffffff"
    readonly property color actionBarButtonEdge: "#30ffffff"
    readonly property int actionBarButtonRadius: 4
    readonly property int actionBarPadding: 2
    readonly property int actionBarSpacing: 4
    // An entry of the action bar's menu.
    readonly property int menuEntryPadding: 8

    // The three button skins: a gradient fill over two drop shadows, the near
    // one tight and dark, the far one wide and faint. Pressed, the fill
    // darkens and the shadows come in close.
    readonly property int buttonRadius: 6
    readonly property int buttonHeight: 48
    readonly property int buttonShadowInset: 3
    readonly property color buttonNearShadow: "#59000000"
    readonly property color buttonFarShadow: "#26000000"
    readonly property int buttonShadowOffset: 3
    readonly property int buttonPressedShadowOffset: 1
    // Room around a button's label, above and below and at each side.
    readonly property int buttonLabelPadding: 4
    readonly property int buttonSidePadding: 12
    // A caption button's icon and its caption.
    readonly property int captionButtonSpacing: 10
    readonly property color buttonLabel: "#ffffff"
    readonly property color buttonPressedLabel: "#141414"
    readonly property color buttonDisabledLabel: "#a3a3a3"
    readonly property color buttonDisabledTop: "#dcdcdc"
    readonly property color buttonDisabledBottom: "#bdbdbd"
    readonly property color buttonDisabledEdge: "#a8a8a8"

    // The box skins: WhiteBoxSkin, ResultListSkin and PageTitleSkin.
    readonly property color box: "#ffffff"
    readonly property color rule: "#c9d6c4"
    readonly property int boxRadius: 8
    readonly property int boxPadding: 10
    readonly property int boxSpacing: 6
    readonly property color resultListBox: "#fbfdfa"
    readonly property color resultListEdge: "#a9bfa2"
    readonly property int resultListRadius: 4
    readonly property color pageTitleBand: "#e9f1e5"
    readonly property color pageTitleText: "#124424"
    readonly property int titleMargin: 12
    // The lines of a two-line title (the posting forms' heading).
    readonly property int titleLineSpacing: 2

    // The rows of every list alternate between these two tints.
    readonly property int listRowHeight: 56
    readonly property int rowPadding: 8
    readonly property int rowSpacing: 8
    // The lines of one row, and the tags on a score's row.
    readonly property int rowLineSpacing: 2
    readonly property int tagSpacing: 4
    readonly property color rowTint1: "#f6f9f4"
    readonly property color rowTint2: "#e9f1e5"
    // A tappable row that is not a record (a menu entry), while pressed.
    readonly property color entryPressed: "#e9f1e5"

    // The scorecard cells: subtotals, the hole row, and each class of score.
    readonly property int cellWidth: 30
    readonly property int cellHeight: 28
    readonly property int cellCaptionWidth: 56

    // The hole rows of the hole-by-hole form.
    readonly property int holeRowHeight: 50
    readonly property int holeRowPadding: 8
    readonly property int holeRowSpacing: 4
    readonly property int holeParWidth: 28
    // The hole table's own inset inside the screen.
    readonly property int holeTableMargin: 4
    readonly property int cellCaptionPadding: 4
    readonly property color cellSubtotal: "#dfe9d9"
    readonly property color cellHole: "#124424"
    readonly property color cellEagle2: "#f2c500"
    readonly property color cellEagle: "#f7dc55"
    readonly property color cellBirdie: "#cfe3f7"
    readonly property color cellPar: "#ffffff"
    readonly property color cellBogey: "#f5dcdc"
    readonly property color cellDouble: "#ebb4b4"
    readonly property color cellOther: "#d98484"

    // The toggle switch of the posting forms.
    readonly property color switchOff: "#d9d9d9"
    readonly property color switchOffEdge: "#a8a8a8"
    readonly property color switchKnob: "#ffffff"
    readonly property color switchKnobPressed: "#eeeeee"
    readonly property color switchKnobEdge: "#9a9a9a"

    // The smallest a control a finger taps may be, each way.
    readonly property int touchTarget: 48
    // The shade behind the busy indicator, so it never sits on bare text.
    readonly property color busyBackdrop: "#d9ffffff"
    readonly property int busyRadius: 12
    readonly property int busyPadding: 12

    // Alerts.
    readonly property color alertTitleBand: "#124424"
    readonly property int alertRadius: 6
    readonly property int alertTitlePadding: 10
    readonly property int alertMessageMargin: 12
    readonly property int alertButtonMargin: 10

    // A style name may combine several names separated by spaces.
    function hasStyle(styleName: string, name: string): bool {
        return (" " + styleName + " ").indexOf(" " + name + " ") >= 0
    }

    function textColor(styleName: string): color {
        if (hasStyle(styleName, "orangef")) return orange
        if (hasStyle(styleName, "redf")) return red
        if (hasStyle(styleName, "greenf")) return green
        if (hasStyle(styleName, "bluef")) return blue
        if (hasStyle(styleName, "blackf")) return black
        return text
    }

    // The colour family of a button skin: "ButtSkin" green, "ButtSkin2" blue,
    // "ButtSkin3" red.
    function buttonFamily(skin: string): color {
        return skin === "ButtSkin2" ? blue : skin === "ButtSkin3" ? red : green
    }

    // Only the blue skin keeps its fill when disabled.
    function greysWhenDisabled(skin: string): bool {
        return skin !== "ButtSkin2"
    }

    function buttonTop(skin: string, down: bool, enabled: bool): color {
        if (!enabled && greysWhenDisabled(skin))
            return buttonDisabledTop
        return down ? Qt.darker(buttonFamily(skin), 1.15) : Qt.lighter(buttonFamily(skin), 1.35)
    }

    function buttonBottom(skin: string, down: bool, enabled: bool): color {
        if (!enabled && greysWhenDisabled(skin))
            return buttonDisabledBottom
        return down ? Qt.darker(buttonFamily(skin), 1.6) : buttonFamily(skin)
    }

    function buttonEdge(skin: string, enabled: bool): color {
        if (!enabled && greysWhenDisabled(skin))
            return buttonDisabledEdge
        return Qt.darker(buttonFamily(skin), 1.6)
    }

    function buttonLabelColor(down: bool, enabled: bool): color {
        return !enabled ? buttonDisabledLabel : down ? buttonPressedLabel : buttonLabel
    }

    // The tint of a list's row by its place.
    function rowTint(index: int): color {
        return index % 2 === 0 ? rowTint1 : rowTint2
    }

    // The fill of a scorecard cell by its classes.
    function cellColor(classes: string): color {
        if (hasStyle(classes, "s_cell_in")) return cellSubtotal
        if (hasStyle(classes, "s_cell_hole")) return cellHole
        if (hasStyle(classes, "s_eagle2")) return cellEagle2
        if (hasStyle(classes, "s_eagle")) return cellEagle
        if (hasStyle(classes, "s_birdie")) return cellBirdie
        if (hasStyle(classes, "s_par")) return cellPar
        if (hasStyle(classes, "s_bogey")) return cellBogey
        if (hasStyle(classes, "s_double")) return cellDouble
        if (hasStyle(classes, "s_other")) return cellOther
        return cellPar
    }

    function cellTextColor(classes: string): color {
        if (hasStyle(classes, "s_cell_hole")) return lightText
        if (hasStyle(classes, "s_cell_y")) return green
        if (hasStyle(classes, "s_cell_n")) return red
        return text
    }

    function cellBold(classes: string): bool {
        return hasStyle(classes, "s_cell_in") || hasStyle(classes, "s_cell_hole")
            || hasStyle(classes, "s_eagle2") || hasStyle(classes, "s_eagle")
    }

    // What a screen reader says for a caption: its text without the closing
    // colon ("Password:" is read "Password").
    function spoken(caption: string): string {
        return caption.replace(/\s*:\s*$/, "")
    }

    function isBold(styleName: string): bool {
        return hasStyle(styleName, "orangef")
    }

    // Branded images come in a base, a 1.5 times and a 2 times version.
    function densityImage(base: string, ext: string): string {
        var suffix = densityClass === 320 ? "_2x" : densityClass === 240 ? "_15x" : ""
        return SkinPictures.root + base + suffix + "." + ext
    }

    // Icons come in fixed pixel sizes; pick the one drawn closest to its size.
    function icon(base: string, layoutSize: real, sizes: var): string {
        var want = layoutSize * densityFactor
        var chosen = sizes[sizes.length - 1]
        for (var i = 0; i < sizes.length; ++i) {
            if (sizes[i] >= want) { chosen = sizes[i]; break }
        }
        return SkinPictures.root + base + "_" + chosen + ".png"
    }
}
