import QtQuick
import QtTest
import Fairlink

// From the home screen's History to the scores menu, the recent scores, a
// round's scorecard, and back out to a revision's scores.
AppTestCase {
    name: "Scores"

    function scriptServer() {
        harness.script("/authenticate/ajax/login.asp", JSON.stringify(
            { ReturnNumber: 1, IndividualID: 2104001, AuthToken: "6D1F3A" }))
        harness.script("/golfers/includes/fetch_user_detail.asp", JSON.stringify({ UserDetail: [{
            NetworkID: "8100006", UserFirstName: "Dana", UserLastName: "Whitfield",
            UserHandicapClubName: "Baker's Run Golf Club", UserHandicapTypeName: "USGA Handicap Index",
            UserHandicapValue: "6.8", UserHandicapDisplay: "6.8", UserHandicapRevisionDate: "12/15/2026" }] }))
        harness.script("/golfers/includes/fetch_user_scores.asp", JSON.stringify({ Scores: [
            { ScoreID: "7001", ScoreGrossScore: "79", ScoreESCScore: "79", ScoreCourseName: "Baker's Run",
              ScoreTeeBoxName: "Blue", ScorePlayDate: "10/4/2026", ScoreGeneralPlayDate: "10/2026",
              ScoreSlope: "131", ScoreRating: "71.8", ScoreDifferential: "6.2", ScorePlayType: "Home",
              ScoreIsHoleByHole: "True", ScoreHolesPlayed: "18", ScorePreviousID: "6990",
              ScoreIsHandicapScore: "True", ScoreIsUsedInCalc: "True" },
            { ScoreID: 7002, ScoreGrossScore: "95", ScoreCourseName: "Pine Hollow", ScorePlayDate: "9/1/2026",
              ScoreIsHoleByHole: "False", ScoreIsHandicapScore: "False" }] }))
        var holes = new Array()
        for (var n = 1; n <= 18; ++n)
            holes.push({ HoleNumber: String(n), Par: "4", Gross: n === 7 ? "5" : "4", Putts: "2",
                         FirOpp: "1", Fir: "1", FirMiss: "0", FirMissR: "0", FirMissL: "0",
                         FirMissS: "0", FirMissLN: "0" })
        harness.script("/golf-handicap/includes/fetch_score_hbh.asp", JSON.stringify({ ScoreHBH: holes }))
        harness.script("/golfers/includes/fetch_user_revision.asp", JSON.stringify({ Revisions: [
            { HandicapID: 881, HandicapValue: "6.8", EffectiveOn: "12/15/2026", HandicapSuffix: "" }] }))
    }

    function test_historyToScorecardAndRevision() {
        openApp()
        scriptServer()
        startApp()
        tap(viewItem("l_membersignin"))
        waitForView("LoginView")
        tap(viewItem("i_UserName"))
        typeText("dana@corvel.example")
        tap(viewItem("i_Password"))
        typeText("pw")
        tap(viewItem("b_save"))
        waitForView("DefaultView")
        tryVerify(function() { return findChild(currentView(), "UserForm").visible }, 5000, "the card is shown")
        waitForLayout(viewItem("l_history"))

        tap(viewItem("l_history"))
        waitForView("GolferScoresView")
        compare(windowItem("ScreenTitle").text, "Handicap Lookup")
        tap(viewItem("b_recent"))

        waitForView("ScoringHistoryView")
        tryVerify(function() { return viewItem("ResultList").visible }, 5000, "the scores are listed")
        compare(viewItem("l_pagetitle").control.text, "Recent Scores")
        var first = viewItem("scorelist_1")
        compare(first.Accessible.name, "10/4/2026, Baker's Run, score 79, differential 6.2, holes played 18, "
                + "edited, used in the handicap calculation")
        compare(findChild(first, "EditedTag").text, "#")
        compare(findChild(first, "Calc").text, "*")
        var second = viewItem("scorelist_2")
        compare(findChild(second, "ScoreGrossScore").color, Theme.red, "a score that does not count is red")
        verify(second.Accessible.name.indexOf("does not count for the handicap") > 0)

        tap(first)
        waitForView("ScoreDetailsView")
        compare(windowItem("ScreenTitle").text, "Score Detail")
        tryVerify(function() { return viewItem("s_hbh").visible }, 5000, "the card is drawn")
        var gross7 = viewItem("Holes_7_Gross")
        compare(gross7.Accessible.name, "hole 7, par 4, score 5, putts 2, green missed, fairway hit")
        compare(viewItem("Totals_2_Par").control.text, "36")
        compare(viewItem("Totals_3_Par").control.text, "72")
        // The card is wider than the screen: it scrolls sideways within it.
        var cells = viewItem("ScorecardCells")
        tryVerify(function() { return cells.contentWidth > cells.width }, 3000, "the card overflows its box")
        verify(cells.x + cells.width <= window.width)
        cells.contentX = cells.contentWidth - cells.width
        verify(viewItem("Totals_3").mapToItem(null, 0, 0).x < window.width, "the round total can be brought in")

        windowItem("BackButton").clicked()
        waitForView("ScoringHistoryView")
        windowItem("BackButton").clicked()
        waitForView("GolferScoresView")
        tap(viewItem("b_revision"))
        waitForView("GolferRevisionView")
        tryVerify(function() { return findChild(currentView(), "revisionlist_1") !== null }, 5000, "the revisions are listed")
        compare(viewItem("revisionlist_1").Accessible.name, "12/15/2026, 6.8")
        // A screen reader's Press opens the revision as a tap does.
        viewItem("revisionlist_1").Accessible.pressAction()

        waitForView("ScoringHistoryView")
        compare(viewItem("l_pagetitle").control.text, "Revision: 12/15/2026 (6.8)")
        tryVerify(function() { return harness.requests("/golfers/includes/fetch_user_scores.asp").length === 2 },
                  5000, "the revision's scores are asked for")
        var asked = harness.requests("/golfers/includes/fetch_user_scores.asp")
        compare(asked[0].userID, "2104001")
        compare(asked[0].isRevision, "0")
        compare(asked[1].isRevision, "1")
        compare(asked[1].HandicapID, "881")
        compare(harness.requests("/golf-handicap/includes/fetch_score_hbh.asp").length, 1)
    }

    function test_historyKeepsItsPlace() {
        openApp()
        var scores = new Array()
        for (var i = 0; i < 30; ++i)
            scores.push({ ScoreID: String(8000 + i), ScoreGrossScore: String(80 + i % 10),
                          ScorePlayDate: "9/" + (i + 1) + "/2026", ScoreIsHoleByHole: "False",
                          ScoreIsHandicapScore: "True" })
        harness.script("/golfers/includes/fetch_user_scores.asp", JSON.stringify({ Scores: scores }))
        startApp()
        app().stack.push("ScoringHistory", { IndividualID: 2104001, IsGeneral: 0 })
        waitForView("ScoringHistoryView")
        var list = viewItem("ResultList")
        tryVerify(function() { return list.visible && list.count === 30 }, 5000, "the scores are listed")
        tryVerify(function() { return list.height < list.contentHeight }, 3000,
                  "a long history scrolls within its capped height")
        list.contentY = 400
        var chosen = -1
        // The rows come into view with the next frames.
        tryVerify(function() { chosen = list.indexAt(20, list.contentY + list.height / 2); return chosen > 0 },
                  3000, "a row further down is in view")
        mouseClick(list.itemAtIndex(chosen))
        waitForView("ScoreDetailsView")
        windowItem("BackButton").clicked()
        waitForView("ScoringHistoryView")
        list = viewItem("ResultList")
        tryCompare(list, "contentY", 400, 2000, "back from the details, the list is where it was")
        compare(list.currentIndex, chosen)
        compare(harness.requests("/golfers/includes/fetch_user_scores.asp").length, 1)
    }
}
