import QtQuick
import QtTest
import Fairlink

// A member signs in from the home screen, finds the login again under
// Settings, and signs out.
AppTestCase {
    name: "Member"

    readonly property string userName: "dana.whit@corvel.example"
    readonly property string password: "birdie+4 ok"

    function scriptServer() {
        harness.script("/authenticate/ajax/login.asp", JSON.stringify(
            { ReturnNumber: 1, IndividualID: "2104001", AuthToken: "6D1F3A" }))
        harness.script("/golfers/includes/fetch_user_detail.asp", JSON.stringify({ UserDetail: [{
            NetworkID: "8100006", UserFirstName: "Dana", UserLastName: "Whitfield",
            UserProfileName: "Dana Whitfield", UserGender: "F", UserCulture: "en-US",
            UserHandicapClubID: "1027", UserHandicapClubName: "Baker's Run Golf Club",
            UserHandicapTypeName: "USGA Handicap Index", UserHandicapValue: "12.7",
            UserHandicapDisplay: "12.7", UserHandicapRevisionDate: "10/15/2025",
            UserHandicapTrendDisplay: "13.0", UserHandicapAssociation: "Corvel Golf Association",
            ClubManagementGroupID: 142 }] }))
        harness.script("/golf-course/includes/fetch_course_search.asp", JSON.stringify({ Results: [
            { CourseID: 20037, CourseName: "Baker's Run Golf Club", IsMyHomeCourse: "True" }] }))
    }

    function test_signInThenOutThroughSettings() {
        openApp()
        scriptServer()
        var home = startApp()
        verify(!viewItem("UserForm").visible, "no card before anyone signs in")

        tap(viewItem("l_membersignin"))
        waitForView("LoginView")
        compare(windowItem("ScreenTitle").text, "Member Login")

        var user = viewItem("i_UserName")
        var pass = viewItem("i_Password")
        compare(user.displayText, "Enter User Name")
        // The password field's own placeholder is shown as it is.
        compare(pass.text, "Password")
        compare(pass.displayText, "Password")

        tap(user)
        compare(user.text, "", "tapping a field that shows its placeholder empties it")
        typeText(userName)
        compare(user.text, userName)

        tap(pass)
        compare(pass.text, "")
        typeText(password)
        compare(pass.text, password)
        compare(pass.displayText.length, password.length)
        verify(pass.displayText.indexOf("birdie") < 0, "what is typed is masked: " + pass.displayText)
        for (var i = 1; i < pass.displayText.length; ++i)
            compare(pass.displayText[i], pass.displayText[0])

        tap(viewItem("b_save"))
        waitForView("DefaultView")
        tryVerify(function() { return findChild(currentView(), "UserForm").visible }, 5000, "the card is shown")
        compare(app().stack.depth, 3)

        var login = harness.requests("/authenticate/ajax/login.asp")
        compare(login.length, 1)
        compare(login[0].emailAddress, userName)
        compare(login[0].password, password)

        compare(viewItem("DisplayName").text, "Dana Whitfield")
        compare(viewItem("CHIndex").text, "12.7")
        compare(viewItem("ClubName").text, "Baker's Run Golf Club")
        compare(viewItem("RevDate").text, "10/15/2025")

        tap(viewItem("l_settings"))
        waitForView("SettingsView")
        var name = viewItem("l_myname")
        verify(name.visible)
        compare(name.text, userName)
        verify(!viewItem("b_login").visible, "no Member Login button while a login is saved")

        tap(name)
        waitForView("LoginView")
        compare(viewItem("i_UserName").text, userName)
        pass = viewItem("i_Password")
        compare(pass.text, password)
        verify(pass.displayText !== password, "the saved password is masked too")
        var reset = viewItem("b_reset")
        compare(reset.text, "Reset")

        tap(reset)
        waitForView("DefaultView")
        verify(!viewItem("UserForm").visible, "signed out: no card")
        verify(!viewItem("l_postascore").visible)
        compare(harness.setting("IsTutorialOff"), "0")
    }

    function test_saveWithoutCredentialsSendsNothing_data() {
        return [
            { tag: "untouched fields", user: null, pass: null },
            { tag: "only a user name", user: "dana", pass: null },
            { tag: "only a password", user: null, pass: "secret" },
        ]
    }

    function test_saveWithoutCredentialsSendsNothing(data) {
        openApp()
        startApp()
        tap(viewItem("l_membersignin"))
        waitForView("LoginView")
        if (data.user !== null) {
            tap(viewItem("i_UserName"))
            typeText(data.user)
        }
        if (data.pass !== null) {
            tap(viewItem("i_Password"))
            typeText(data.pass)
        }
        tap(viewItem("b_save"))
        tryCompare(app().alerts, "count", 1)
        var alerts = openAlerts()
        compare(alerts.length, 1)
        compare(findChild(alerts[0], "AlertMessage").text, "Please enter a valid User Name and Password.")
        compare(harness.requests("/authenticate/ajax/login.asp").length, 0)
        compare(currentView().objectName, "LoginView")
    }

    function test_enterKeysSignIn() {
        openApp()
        harness.script("/authenticate/ajax/login.asp", JSON.stringify({ ReturnNumber: 12124 }))
        startApp()
        tap(viewItem("l_membersignin"))
        waitForView("LoginView")
        var user = viewItem("i_UserName")
        var pass = viewItem("i_Password")
        tap(user)
        typeText("dana")
        keyClick(Qt.Key_Return)
        verify(pass.activeFocus, "Enter in the user name moves on to the password")
        compare(user.text, "dana", "leaving a field with text keeps it")
        compare(pass.text, "")
        compare(harness.requests("/authenticate/ajax/login.asp").length, 0)

        typeText("wrong")
        keyClick(Qt.Key_Return)
        tryCompare(app().alerts, "count", 1)
        compare(findChild(openAlerts()[0], "AlertMessage").text, "The password you entered is not correct.")
        var login = harness.requests("/authenticate/ajax/login.asp")
        compare(login.length, 1)
        compare(login[0].emailAddress, "dana")
        compare(login[0].password, "wrong")
        compare(currentView().objectName, "LoginView")
        compare(user.text, "dana", "a refused sign-in keeps what was typed")
    }
}
