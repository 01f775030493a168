import QtQuick
import QtTest
import Fairlink

// Posting a round on the views: the holes played, then the course's tees with
// the figures of the holes played, then a tap on a tee.
AppTestCase {
    name: "HolesAndTees"

    readonly property string teesPath: "/golf-course/includes/fetch_course_tees.asp"

    function openHoles(settings) {
        openApp(settings)
        harness.script(teesPath, JSON.stringify({ Tees: [
            { TeeBoxScoreCardID: 501, ColorName: "Blue", Par: 72, Slope: 131, Rating: "72.4",
              Front9Par: 36, Front9Slope: 129, Front9Rating: "36.0", Back9Par: 36, Back9Slope: 133, Back9Rating: "36.4" },
            { TeeBoxScoreCardID: 777, ColorName: "Red", Par: 71, Slope: 118, Rating: "69.1",
              Front9Par: 35, Front9Slope: 116, Front9Rating: "34.3", Back9Par: 36, Back9Slope: 120, Back9Rating: "34.8" }] }))
        startApp()
        app().stack.push("postascore_2", { CourseID: "20037", CourseName: "Baker's Run" })
        var view = waitForView("PostHolesView")
        // The wrapped captions take their height once the view has its width.
        tryVerify(function() { var b = findChild(view, "b_back9"); return b.mapToItem(null, 0, 0).y + b.height <= window.height },
                  5000, "the hole buttons are laid out on screen")
        return view
    }

    function test_backNineTees_data() {
        return [
            { tag: "hole by hole", stored: "1", caption: "Hole by Hole",
              form: "postascore_hbh", formView: "PostAScoreHbhView" },
            { tag: "quick", stored: "2", caption: "Quick Post",
              form: "postascore_quick", formView: "PostAScoreQuickView" },
        ]
    }

    function test_backNineTees(data) {
        openHoles({ DefaultScorePostType: data.stored })
        compare(windowItem("ScreenTitle").text, "Post a Score")
        compare(viewItem("l_coursename").text, "Baker's Run")
        compare(viewItem("l_posttype").text, "2: " + data.caption)
        var buttons = ["b_18holes", "b_front9", "b_back9"]
        var captions = ["18 Holes", "Front 9", "Back 9"]
        for (var i = 0; i < buttons.length; ++i) {
            var button = viewItem(buttons[i])
            compare(button.text, captions[i])
            compare(button.Accessible.name, captions[i])
            verify(button.height >= 48, buttons[i] + " is a full touch target")
        }

        tap(viewItem("b_back9"))
        waitForView("PostTeeView")
        compare(viewItem("l_choices").text, "Back 9 \u00b7 " + data.caption)
        tryVerify(function() { return findChild(currentView(), "teelist_2") !== null }, 5000, "the tees are listed")
        var sent = harness.requests(teesPath)
        compare(sent.length, 1)
        compare(sent[0].courseID, "20037")

        var red = viewItem("teelist_2")
        compare(findChild(red, "colorName").text, "Red")
        compare(findChild(red, "figures").text, "Par 36   Slope 120   Rating 34.8")
        compare(red.Accessible.name, "Red, Par 36, Slope 120, Rating 34.8")
        verify(red.height >= 48)

        tap(red)
        waitForView(data.formView)
        compare(app().stack.current.name, data.form)
        compare(app().stack.current.record.TeeID, "777")
        compare(app().stack.current.record.TeeName, "Red")
        compare(app().stack.current.record.HoleTypeID, "3")
    }

    function test_noTeesShowsTheMessage() {
        openHoles({})
        harness.script(teesPath, JSON.stringify({ Tees: [] }))
        tap(viewItem("b_18holes"))
        waitForView("PostTeeView")
        tryVerify(function() { return findChild(currentView(), "l_message").visible }, 5000, "the message is shown")
        compare(viewItem("l_message").text, "There are no tees available.")
        verify(!viewItem("TeeList").visible, "no list without tees")
        verify(!viewItem("BusySpin").visible)
    }
}
