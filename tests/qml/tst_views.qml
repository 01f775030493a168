import QtQuick
import QtTest
import Fairlink

// Every control a screen exposes is shown by an item of its view that carries
// the control's name, shows the control's text, hides with it, and has an
// accessible name wherever it shows a text.
AppTestCase {
    name: "Views"

    function scriptMember() {
        harness.script("/authenticate/ajax/login.asp", JSON.stringify(
            { ReturnNumber: 1, IndividualID: 2104001, AuthToken: "6D1F3A" }))
        harness.script("/golfers/includes/fetch_user_detail.asp", JSON.stringify({ UserDetail: [{
            NetworkID: "8100006", UserFirstName: "Dana", UserLastName: "Whitfield",
            UserHandicapClubName: "Baker's Run Golf Club", UserHandicapTypeName: "USGA Handicap Index",
            UserHandicapDisplay: "12.7", UserHandicapRevisionDate: "10/15/2025",
            UserHandicapTrendDisplay: "13.0", UserHandicapAssociation: "Corvel Golf Association" }] }))
        harness.script("/golf-course/includes/fetch_course_search.asp", JSON.stringify({ Results: [] }))
    }

    function signIn() {
        app().stack.push("Login")
        waitForView("LoginView")
        app().stack.current.SubmitLogin("dana@corvel.example", "pw")
        tryCompare(app().stack, "depth", 3)
        waitForView("DefaultView")
    }

    function isControl(value) {
        return value !== null && typeof value === "object"
            && value.showsPlaceholder !== undefined && value.styleName !== undefined
    }

    // The parts of the home screen that are built the first time they are shown.
    readonly property var homeParts: ["g_FirstTime", "g_language", "UserForm"]

    // Whether one of these parts is there, hidden, and not built yet: a control
    // without an item must sit in such a part.
    function somePartNotBuilt(view, parts) {
        for (var i = 0; parts !== undefined && i < parts.length; ++i) {
            var part = findChild(view, parts[i])
            if (part && !part.visible && part.item === null)
                return true
        }
        return false
    }

    function test_controlsAreBound_data() {
        return [
            { tag: "home, nobody signed in", member: false, screen: "", later: homeParts },
            { tag: "home with the card", member: true, screen: "", later: homeParts },
            { tag: "home with the language chooser", member: false, screen: "", later: homeParts,
              settings: { IsAssociationApp: "0", IsLanguageOn: "1" } },
            { tag: "login, nothing saved", member: false, screen: "Login" },
            { tag: "login, saved member", member: true, screen: "Login" },
            { tag: "settings, nothing saved", member: false, screen: "Settings" },
            { tag: "settings, saved member", member: true, screen: "Settings" },
            { tag: "registration", member: false, screen: "Register" },
            { tag: "course details", member: false, screen: "CourseDetails" },
            { tag: "holes played", member: true, screen: "postascore_2", view: "PostHolesView" },
            { tag: "tee selection", member: true, screen: "postascore_3", view: "PostTeeView" },
        ]
    }

    function test_controlsAreBound(data) {
        openApp(data.settings !== undefined ? data.settings : { IsAssociationApp: "0" })
        scriptMember()
        startApp()
        if (data.member)
            signIn()
        if (data.screen !== "") {
            app().stack.push(data.screen)
            waitForView(data.view !== undefined ? data.view : data.screen + "View")
        }
        var screen = app().stack.current
        var view = currentView()
        var checked = 0
        for (var key in screen) {
            var control = screen[key]
            if (!isControl(control) || key === "BackButton")
                continue
            compare(control.objectName, key)
            var shown = findChild(view, key)
            if (!shown && somePartNotBuilt(view, data.later))
                continue // its part is not shown yet; another row shows it
            verify(shown, view.objectName + " shows " + key)
            if (!control.visible)
                verify(!shown.visible, key + " hides with its control")
            if (shown.text !== undefined) {
                compare(shown.text, control.text, key + " shows its control's text")
                if (shown.visible && control.text !== "")
                    verify(shown.Accessible.name !== "", key + " has an accessible name")
            }
            ++checked
        }
        verify(checked > 5, "the screen's controls were found")
    }
}
