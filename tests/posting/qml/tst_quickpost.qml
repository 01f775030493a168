import QtQuick
import QtTest
import Fairlink
import "../../qml"

// The quick posting form as a member uses it: a date on the wheels, a score
// typed in, a switch, Post, and the posted score's details.
AppTestCase {
    name: "QuickPost"

    readonly property string postPath: "/golf-handicap/includes/update_score.asp"
    readonly property string scoresPath: "/golfers/includes/fetch_user_scores.asp"

    function openForm(holeType) {
        openApp()
        harness.saveMember(4711, "ann@example.com", "pw", "tok-1")
        startApp()
        app().stack.push("postascore_quick", {
            CourseID: "3101", CourseName: "Cedar Ridge - North", PostTypeID: "2", PostTypeName: "Quick Post",
            HoleTypeID: holeType, HoleTypeName: "18 Holes", TeeID: "5512", TeeName: "Blue" })
        return waitForView("PostAScoreQuickView")
    }

    function test_postARound() {
        openForm("4")
        harness.script(postPath, JSON.stringify({ ReturnNumber: 1, ReturnID: 9001 }))
        harness.script(scoresPath, JSON.stringify({ Scores: [{
            ScoreID: "9001", ScoreGrossScore: "87", ScoreESCScore: "87", ScoreCourseName: "Cedar Ridge - North",
            ScoreTeeBoxName: "Blue", ScorePlayDate: "3/5/2025", ScoreSlope: "131", ScoreRating: "71.8",
            ScoreDifferential: "13.0", ScorePlayType: "Home", ScoreIsHoleByHole: "False", ScoreHolesPlayed: "18" }] }))
        compare(windowItem("ScreenTitle").text, "Post a Score")
        compare(viewItem("l_coursename").text, "Cedar Ridge - North")

        // 5 March of last year.
        var year = new Date().getFullYear() - 1
        var month = viewItem("MonthWheel")
        var day = viewItem("DayWheel")
        compare(month.Accessible.name, "Month")
        var yearWheel = viewItem("YearWheel")
        // The wheels show today.
        tryCompare(yearWheel, "currentIndex", yearWheel.count - 1)
        compare(month.currentIndex, new Date().getMonth())
        compare(day.currentIndex, new Date().getDate() - 1)
        yearWheel.currentIndex = 0
        month.currentIndex = 2
        day.currentIndex = 4
        compare(yearWheel.currentIndex, 0)
        compare(month.currentIndex, 2)
        compare(day.currentIndex, 4)
        compare(app().stack.current.DatePlayed.getTime(), Date.UTC(year, 2, 5))

        var score = viewItem("GrossScore")
        compare(score.text, "Enter ESC Score")
        tap(score)
        compare(score.text, "")
        typeText("87")

        var withMember = viewItem("PlayedWMemberSwitch")
        compare(withMember.Accessible.name, "Played with Member")
        compare(findChild(withMember, "SwitchState").text, "No")
        tap(withMember)
        verify(withMember.checked)
        compare(findChild(withMember, "SwitchState").text, "Yes")
        verify(viewItem("g_Tournament").visible)

        var post = viewItem("b_post")
        compare(post.text, "Post Score")
        compare(post.height, 48)
        tap(post)
        waitForView("ScoreDetailsView")
        var sent = harness.requests(postPath)
        compare(sent.length, 1)
        compare(sent[0].scoreGross, "87")
        compare(sent[0].scorePlayDate, "3/5/" + year)
        compare(sent[0].scorePlayedWithClubMember, "1")
        compare(sent[0].scorePlayTypeID, "2")
        compare(sent[0].authToken, "tok-1")
    }

    function test_nineHolesHaveNoTournamentRow() {
        openForm("2")
        verify(!viewItem("g_Tournament").visible)
        verify(viewItem("PlayedWMemberSwitch").visible)
    }

    function test_aLostAnswerSaysTheRoundMayBeIn() {
        openForm("4")
        harness.script(postPath, "<html>portal</html>")
        tap(viewItem("b_post"))
        tryVerify(function() { return openAlerts().length === 1 }, 5000, "an alert opens")
        var message = "Your score may have been posted. Check your scoring history before you post it again."
        compare(findChild(openAlerts()[0], "AlertMessage").text, message)
        var outcome = viewItem("l_outcome")
        verify(outcome.visible)
        compare(outcome.text, message)
        verify(!viewItem("b_post").enabled, "no second post of a round that may be in")
        verify(viewItem("b_history").visible)
        compare(harness.requests(postPath).length, 1)
    }
}
