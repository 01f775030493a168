import QtQuick
import QtTest
import Fairlink
import "../../qml"

// Looking a golfer up as a member does: Handicap Lookup from the home screen,
// a name typed and Enter, a row tapped, the card, and back through the list
// to where it was left.
AppTestCase {
    name: "Golfers"

    readonly property string searchPath: "/golfers/includes/fetch_user_search.asp"
    readonly property string detailsPath: "/golfers/includes/fetch_user_detail.asp"

    // The search answers with count golfers named "Golfer N", handicap N/10, with golfer 1 the one
    // whose card is scripted.
    function scriptGolfers(count) {
        var rows = new Array()
        for (var i = 0; i < count; ++i)
            rows.push({ IndividualID: 2104000 + i, UserProfileName: "Golfer " + i,
                        UserHandicapClubName: "Club " + i, UserHandicapDisplay: (i / 10).toFixed(1),
                        UserHandicapRevision: "10/15/2025" })
        harness.script(searchPath, JSON.stringify({ Results: rows }))
        harness.script(detailsPath, JSON.stringify({ UserDetail: [{
            UserProfileName: "Golfer 1", UserHandicapTypeName: "USGA Handicap Index",
            UserHandicapDisplay: "+0.7", UserHandicapClubName: "Club 1", UserHandicapRevisionDate: "10/15/2025" }] }))
    }

    function openSearch(golfers, settings) {
        openApp(settings)
        scriptGolfers(golfers)
        startApp()
        tap(viewItem("l_handicaplookup"))
        return waitForView("GolferMainView")
    }

    function test_searchByNameOpenCardAndBack() {
        openSearch(3)
        compare(windowItem("ScreenTitle").text, "Handicap Lookup")
        var field = viewItem("SearchString")
        compare(field.text, "Search by Name or Handicap Number")
        verify(field.height >= 48, "the search box is a full touch target")
        verify(viewItem("b_search").height >= 48, "Search is a full touch target")
        verify(!viewItem("ermsg").visible)

        tap(field)
        compare(field.text, "", "the placeholder goes when the box is tapped")
        typeText("O'Neil & Co")
        keyClick(Qt.Key_Return)
        waitForView("GolferResultsView")
        compare(windowItem("ScreenTitle").text, "Search Results")
        var sent = harness.requests(searchPath)
        compare(sent.length, 1)
        compare(sent[0].keywords, "O'Neil & Co")
        compare(sent[0].region, "IN")

        var results = viewItem("ResultList")
        compare(results.count, 3)
        var row = null
        // The rows are drawn with the next frames.
        tryVerify(function() { row = findChild(results, "golferlist_1"); return row !== null }, 3000,
                  "the first row is drawn")
        verify(row.height >= 48, "a row is a full touch target")
        compare(findChild(row, "UserProfileName").text, "Golfer 1")
        compare(findChild(row, "UserHandicapDisplay").text, "0.1")
        compare(findChild(row, "FriendlyDate").text, "Oct 15,2025")
        compare(row.Accessible.name, "Golfer 1, 0.1, Club 1, Oct 15,2025")
        tap(row)

        waitForView("GolferDetailsView")
        tryCompare(viewItem("Details"), "visible", true, 5000)
        compare(windowItem("ScreenTitle").text, "Golfer 1")
        compare(viewItem("HandicapNumber").text, "+0.7")
        compare(viewItem("ClubName").text, "Club 1")
        compare(viewItem("RevDate").text, "10/15/2025")
        compare(harness.requests(detailsPath)[0].userID, "2104001")
        verify(viewItem("b_scoring").height >= 48 && viewItem("b_calculate").height >= 48)

        tap(windowItem("BackButton"))
        waitForView("GolferResultsView")
        var list = viewItem("ResultList")
        tryVerify(function() { var r = findChild(list, "golferlist_1"); return r && r.chosen }, 5000,
                  "the chosen row is still marked")
        tap(windowItem("BackButton"))
        waitForView("GolferMainView")
        compare(viewItem("SearchString").text, "O'Neil & Co")
        compare(harness.requests(searchPath).length, 1)
    }

    // The search box's placeholder is longer than the phone is wide in both
    // languages: it wraps inside the box, which grows to hold it, and gives
    // way to what the member types.
    function test_longPlaceholderShownWhole_data() {
        return [
            { tag: "English", language: "en", placeholder: "Search by Name or Handicap Number" },
            { tag: "French", language: "fr", placeholder: "Recherche par nom ou numéro de handicap" },
        ]
    }

    function test_longPlaceholderShownWhole(data) {
        openApp({ DefaultLanguage: data.language, IsFirstPageLoaded: "1" })
        harness.setTranslation("Search by Name or Handicap Number", "Recherche par nom ou numéro de handicap")
        scriptGolfers(1)
        startApp()
        app().stack.push("GolferMain", 0)
        waitForView("GolferMainView")
        var field = viewItem("SearchString")
        var shown = viewItem("SearchString_placeholder")
        waitForRendering(field)
        compare(field.text, data.placeholder)
        verify(shown.visible)
        compare(shown.text, data.placeholder)
        verify(shown.lineCount > 1, "the placeholder wraps")
        verify(!shown.truncated)
        verify(shown.width <= field.width, "within the box")
        verify(field.height >= shown.height, "the box holds it")
        compare(field.Accessible.name, data.placeholder)

        tap(field)
        verify(!shown.visible, "the placeholder gives way")
        typeText("Tremblay")
        compare(field.text, "Tremblay")
        verify(!shown.visible, "a typed text is the field's own")
    }

    function test_listComesBackWhereItWasLeft() {
        openSearch(60)
        tap(viewItem("b_search"))
        waitForView("GolferResultsView")
        var list = viewItem("ResultList")
        verify(list.height <= app().stack.current.ResultList.heightCap, "the list keeps to its height")
        list.contentY = 900
        var row = list.itemAt(10, 900 - list.originY + 30)
        verify(row, "a row under the finger")
        var chosen = row.index
        tap(row)
        waitForView("GolferDetailsView")
        tap(windowItem("BackButton"))
        waitForView("GolferResultsView")
        list = viewItem("ResultList")
        tryCompare(list, "contentY", 900, 5000)
        tryVerify(function() { var r = findChild(list, "golferlist_" + chosen); return r && r.chosen }, 5000,
                  "the chosen row is still marked")
    }

    function test_regionSpinnerGoesOut() {
        openSearch(0)
        var us = viewItem("RegionUS")
        compare(us.currentIndex, 13)
        verify(!viewItem("CARegion").visible)
        us.currentIndex = 12
        tap(viewItem("b_search"))
        tryCompare(viewItem("ermsg"), "visible", true, 5000)
        compare(harness.requests(searchPath)[0].region, "IL")
        verify(viewItem("ermsg").text.length > 0)
    }

    function test_canadianBuildShowsProvinces() {
        openSearch(0, { AppCountry: "CA" })
        verify(!viewItem("USRegion").visible)
        var ca = viewItem("RegionCA")
        verify(ca.visible)
        compare(ca.currentIndex, 13)
        compare(app().stack.current.RegionCA.currentText, "All of Canada")
        tap(viewItem("b_search"))
        tryCompare(viewItem("ermsg"), "visible", true, 5000)
        compare(harness.requests(searchPath)[0].region, "ALL")
    }
}
