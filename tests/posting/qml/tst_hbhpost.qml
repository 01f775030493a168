import QtQuick
import QtTest
import Fairlink
import "../../qml"

// The hole-by-hole form as a member uses it: the rows of a back nine, Up,
// Down and back to par, the total, and Post with every hole played.
AppTestCase {
    name: "HoleByHolePost"

    readonly property string postPath: "/golf-handicap/includes/update_score.asp"
    readonly property var pars: [4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 5, 4, 4, 4, 3, 5, 4]

    function scorecard() {
        return JSON.stringify({ Holes: pars.map((par, i) => (
            { HoleNumber: String(i + 1), HolePar: String(par), HoleYardage: String(310 + 10 * i) })) })
    }

    function openForm(holeType) {
        openApp()
        harness.saveMember(4711, "ann@example.com", "pw", "tok-1")
        harness.script("/golf-course/includes/fetch_course_scorecard.asp", scorecard())
        startApp()
        app().stack.push("postascore_hbh", {
            CourseID: "3101", CourseName: "Cedar Ridge - North", PostTypeID: "1", PostTypeName: "Hole By Hole",
            HoleTypeID: holeType, HoleTypeName: "Back 9", TeeID: "5512", TeeName: "Blue" })
        var view = waitForView("PostAScoreHbhView")
        tryVerify(function() { return findChild(view, "HBH_HoleGroup_10").visible }, 5000, "the rows are built")
        return view
    }

    function scoreOf(hole) {
        return findChild(viewItem("HBH_HoleGroup_" + hole), "Score")
    }

    function test_backNineUpDownAndPost() {
        openForm("3")
        harness.script(postPath, JSON.stringify({ ReturnNumber: 0, ReturnDescription: "Not today." }))
        for (var hole = 1; hole <= 9; ++hole)
            verify(!viewItem("HBH_HoleGroup_" + hole).visible, "hole " + hole + " is not played")
        compare(viewItem("TScore").text, "36")

        var row = viewItem("HBH_HoleGroup_10")
        compare(row.Accessible.name, "Hole 10, par 4, score 4")
        tap(findChild(row, "Up"))
        compare(scoreOf(10).contentItem.text, "5")
        compare(row.Accessible.name, "Hole 10, par 4, score 5")
        compare(viewItem("TScore").text, "37")
        tap(scoreOf(10))
        compare(scoreOf(10).contentItem.text, "4")

        // The last hole is below the fold on a phone: the form scrolls to it.
        var last = viewItem("HBH_HoleGroup_18")
        var down = findChild(last, "Down")
        compare(down.Accessible.name, "Down, Hole 18")
        compare(down.width, 48)
        tap(down)
        tap(down)
        compare(scoreOf(18).contentItem.text, "2")
        compare(viewItem("TScore").text, "34")

        tap(viewItem("b_post"))
        tryVerify(function() { return openAlerts().length === 1 }, 5000, "the refusal is shown")
        var sent = harness.requests(postPath)
        compare(sent.length, 1)
        compare(sent[0].scoreGross, "34")
        compare(sent[0].scoreIsHoleByHole, "1")
        compare(sent[0].score_18, "2")
        compare(sent[0].par_18, "4")
        compare(sent[0].dist_18, "480")
        compare(sent[0].score_1, undefined)
        // Refused: every hole keeps its score and Post is offered again.
        verify(viewItem("b_post").enabled)
        compare(scoreOf(18).contentItem.text, "2")
    }
}
