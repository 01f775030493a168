import QtQuick
import QtTest
import Fairlink

// The course search and its results as the member sees them: a name typed and
// sent with Enter, the list of courses, a tap opening one, and the list kept
// as it was on the way back.
AppTestCase {
    name: "CourseSearch"

    readonly property string searchPath: "/golf-course/includes/fetch_course_search.asp"

    function courses(count) {
        var results = new Array()
        for (var i = 1; i <= count; ++i)
            results.push({ CourseID: 3100 + i, CourseName: "Aspen Course " + i, FacilityID: String(300 + i),
                           CourseStatusTypeID: "1", City: "Aspen", State: "CO" })
        return JSON.stringify({ Results: results })
    }

    function openSearch(answer) {
        openApp({ IsFirstPageLoaded: "1" })
        harness.script(searchPath, answer)
        harness.script("/golf-course/includes/fetch_course_detail.asp", "{}")
        startApp()
        app().stack.push("CourseMain", 0)
        return waitForView("CourseMainView")
    }

    function test_controlsAreNamedTargets() {
        openSearch(courses(1))
        var names = ["b_searchbyname", "b_searchbykeyword", "b_searchbygps"]
        for (var i = 0; i < names.length; ++i) {
            var button = viewItem(names[i])
            verify(button.height >= 48, names[i] + " is a full touch target")
            compare(button.Accessible.name, button.text)
        }
        verify(!viewItem("b_favorites").visible, "no saved member, no favourites")
        verify(!viewItem("NameContainer").visible)
        verify(!viewItem("ermsg").visible)
        tap(viewItem("b_searchbykeyword"))
        verify(viewItem("KeywordContainer").visible)
        waitForRendering(currentView()) // laid out as the member sees it
        compare(viewItem("i_keyword").Accessible.name, "Enter a Keyword")
        tap(viewItem("b_keywordclose"))
        verify(!viewItem("KeywordContainer").visible)
    }

    function test_nameTypedAndSentWithEnter() {
        openSearch(courses(3))
        tap(viewItem("b_searchbyname"))
        waitForRendering(currentView())
        var field = viewItem("i_name")
        compare(field.text, "Enter Course Name")
        tap(field)
        compare(field.text, "", "the placeholder goes when the field is tapped")
        typeText("Aspen & Co")
        keyClick(Qt.Key_Return)
        waitForView("CourseResultsView")
        compare(windowItem("ScreenTitle").text, "Search Results")
        var sent = harness.requests(searchPath)
        compare(sent.length, 1)
        compare(sent[0].name, "Aspen & Co")
        compare(sent[0].clubManagementGroupID, "142")

        var row = viewItem("courselist_2")
        compare(row.courseName, "Aspen Course 2")
        compare(row.Accessible.name, "Aspen Course 2, Aspen, CO")
        verify(row.height >= 48)
        tap(row)
        waitForView("CourseDetailsView")
        compare(app().stack.current.record, { CourseID: "3102", FacilityID: "302", StatusTypeID: "1" })

        tap(windowItem("BackButton"))
        waitForView("CourseResultsView")
        verify(viewItem("courselist_2").selected, "the tapped row is still selected")
        verify(!viewItem("courselist_1").selected)

        tap(windowItem("BackButton"))
        waitForView("CourseMainView")
        compare(viewItem("i_name").text, "Aspen & Co")
        verify(viewItem("NameContainer").visible)
    }

    // A position search's rows carry the distance, its unit in the member's
    // language; a long name is shown whole.
    function test_rowsShowDistanceAndWholeName_data() {
        return [
            { tag: "English", language: "en", distance: "2.5", shown: "2.5 mi" },
            { tag: "French from the table", language: "fr", distance: "2.5", shown: "2.5 milles" },
            { tag: "no distance", language: "fr", distance: "", shown: "" },
        ]
    }

    function test_rowsShowDistanceAndWholeName(data) {
        openApp({ IsFirstPageLoaded: "1", DefaultLanguage: data.language })
        harness.setTranslation("mi", "milles")
        startApp()
        var name = "Club de golf de l'Érablière du Lac-Saint-Jean - Parcours des Pionniers"
        app().stack.push("CourseResults", [{ CourseID: "3101", FacilityID: "301", CourseName: name,
                                             City: "Trois-Rivières", State: "QC", Distance: data.distance }])
        waitForView("CourseResultsView")
        var row = null
        // The rows are drawn with the next frames.
        tryVerify(function() { row = findChild(currentView(), "courselist_1"); return row !== null }, 3000,
                  "the row is drawn")
        waitForRendering(row)
        var distance = findChild(row, "Distance")
        compare(distance.visible, data.shown !== "")
        compare(distance.text, data.shown)
        compare(row.Accessible.name, name + ", Trois-Rivières, QC" + (data.shown !== "" ? ", " + data.shown : ""))
        var courseName = findChild(row, "CourseName")
        compare(courseName.text, name)
        verify(!courseName.truncated, "the whole name is shown")
        verify(courseName.lineCount > 1, "a long name wraps")
        verify(courseName.width + distance.width <= row.width, "name and distance side by side")
    }

    function test_longListScrollsInsideTheScreen() {
        openSearch(courses(40))
        app().stack.current.searchKeyword(1)
        var view = waitForView("CourseResultsView")
        var list = viewItem("CourseList")
        verify(list.height <= view.height, "the list stays within the screen")
        verify(list.contentHeight > list.height, "and scrolls")
        list.contentY = 900
        waitForRendering(list)
        var shown = list.itemAt(10, list.contentY + list.height / 2)
        verify(shown)
        var tapped = shown.index
        tap(shown)
        waitForView("CourseDetailsView")
        tap(windowItem("BackButton"))
        waitForView("CourseResultsView")
        list = viewItem("CourseList")
        compare(list.contentY, 900)
        compare(list.currentIndex, tapped)
    }

    function test_noMatchLine() {
        openSearch(JSON.stringify({ Results: [] }))
        tap(viewItem("b_searchbyname"))
        waitForRendering(currentView())
        tap(viewItem("b_namesearch"))
        tryVerify(function() { return viewItem("ermsg").visible }, 5000, "the no-match line shows")
        compare(viewItem("l_error").text, "There are no matching courses.")
        verify(!viewItem("BusySpin").visible)
        compare(harness.requests(searchPath)[0].name, "Enter Course Name")
    }
}
