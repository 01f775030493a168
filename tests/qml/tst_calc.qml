import QtQuick
import QtTest
import Fairlink

// The course handicap calculator as a member uses it: opened from the home
// screen, an index typed key by key, the slope spinner turned.
AppTestCase {
    name: "Calculator"

    function openCalculator(record) {
        openApp({ IsFirstPageLoaded: "1" })
        startApp()
        if (record === undefined)
            tap(viewItem("l_coursehandicapcalculator"))
        else
            app().stack.push("CourseHandicapCalc", record)
        return waitForView("CourseHandicapCalcView")
    }

    function test_typeAnIndexAndTurnTheSlope() {
        openCalculator()
        compare(windowItem("ScreenTitle").text, "Course HCP Calculator")
        var field = viewItem("HandicapSpinner")
        var result = viewItem("CalculatedHandicap")
        var slopes = viewItem("SlopeSpinner")
        compare(field.text, "Enter Your Handicap")
        compare(result.text, "N/A")
        compare(slopes.currentItem.text, "113")
        compare(viewItem("l_selectacourse").text, "Select a Course Slope")
        compare(slopes.Accessible.name, "Select a Course Slope")
        compare(field.Accessible.name, "Enter Your Handicap")
        verify(field.height >= 48, "the field is a full touch target")

        tap(field)
        compare(field.text, "", "the placeholder goes on focus")
        keyClick("1")
        compare(result.text, "1")
        keyClick("5")
        keyClick("4")
        compare(field.text, "15.4", "three digits get their point")
        compare(result.text, "15")
        keyClick(Qt.Key_Backspace)
        compare(field.text, "15.")
        compare(result.text, "15")
        // A key that edits nothing still recalculates from the field as it is.
        app().stack.current.HCComponent.HandicapSpinner.text = "+25"
        compare(result.text, "15")
        keyClick(Qt.Key_Left)
        compare(field.text, "+2.5")
        compare(result.text, "+3")

        // Flicking the spinner up chooses a steeper slope.
        var before = slopes.currentIndex
        mouseDrag(slopes, slopes.width / 2, slopes.height - 5, 0, -slopes.height + 10)
        tryVerify(function() { return !slopes.moving && slopes.currentIndex > before }, 3000)
        var slope = Number(app().stack.current.HCComponent.SlopeSpinner.text)
        compare(slopes.currentItem.text, String(slope))
        compare(slope, 55 + slopes.currentIndex)
        compare(result.text, "+" + Math.floor(2.5 * (slope / 113) + 0.5))
    }

    // Each of the component's controls is shown by an item of its name that
    // shows its text.
    function test_controlsAreBound() {
        openCalculator({ Handicap: "18.2" })
        var calc = app().stack.current.HCComponent
        var names = ["l_selectacourse", "SlopeSpinner", "HandicapSpinner", "l_coursehandicap", "CalculatedHandicap"]
        for (var i = 0; i < names.length; ++i) {
            var control = calc[names[i]]
            compare(control.objectName, names[i])
            var shown = viewItem(names[i])
            verify(shown.visible, names[i] + " is shown")
            if (names[i] !== "SlopeSpinner") {
                compare(shown.text, control.text, names[i] + " shows its control's text")
                verify(shown.Accessible.name !== "", names[i] + " has an accessible name")
            }
        }
        compare(viewItem("CalculatedHandicap").text, "18")
        compare(viewItem("CalculatedHandicap").Accessible.name, "Course Handicap 18")
    }

    function test_handedOverHandicap() {
        openCalculator({ Handicap: "+12" })
        compare(viewItem("HandicapSpinner").text, "+1.2")
        compare(viewItem("CalculatedHandicap").text, "+1")
        compare(viewItem("hcp").visible, false)
    }
}
