import QtQuick
import QtTest
import Fairlink

// A newcomer registers from the home screen of a build that offers it.
AppTestCase {
    name: "Register"

    function openForm() {
        openApp({ IsAssociationApp: "0" })
        startApp()
        tap(viewItem("l_createnewaccount"))
        return waitForView("RegisterView")
    }

    function fill(name, text) {
        var field = viewItem(name)
        tap(field)
        typeText(text)
        compare(field.text, text)
        return field
    }

    function test_notOfferedInAnAssociationBuild() {
        openApp()
        startApp()
        verify(!viewItem("v_createnewaccount").visible)
        verify(!viewItem("l_createnewaccount").visible)
    }

    function test_registerThenSignedIn() {
        openForm()
        compare(windowItem("ScreenTitle").text, "Register New Account")
        harness.script("/authenticate/ajax/register.asp", JSON.stringify(
            { ReturnNumber: "1", ReturnDescription: "The account was created.", ReturnID: 2104400 }))
        harness.script("/authenticate/ajax/login.asp", JSON.stringify(
            { ReturnNumber: 1, IndividualID: 2104400, AuthToken: "9A0B" }))
        harness.script("/golfers/includes/fetch_user_detail.asp", JSON.stringify({ UserDetail: [{
            UserFirstName: "Robin", UserLastName: "Ashdown", UserHandicapTypeName: "USGA Handicap Index" }] }))
        harness.script("/golf-course/includes/fetch_course_search.asp", JSON.stringify({ Results: [] }))

        var pass = viewItem("i_Password")
        compare(pass.displayText, "Password", "the placeholder shows as it is")
        fill("i_FirstName", "Robin")
        fill("i_LastName", "Ashdown")
        fill("i_Zip", "46204")
        fill("i_Email", "robin@corvel.example")
        fill("i_Password", "eagle 3")
        verify(pass.displayText !== "eagle 3" && pass.displayText.length === 7, "what is typed is masked")

        tap(viewItem("b_register"))
        waitForView("DefaultView")
        tryVerify(function() { return findChild(currentView(), "UserForm").visible }, 5000, "the new member's card")
        compare(viewItem("DisplayName").text, "Robin Ashdown")
        compare(viewItem("CHIndex").text, "N/A")

        var sent = harness.requests("/authenticate/ajax/register.asp")
        compare(sent.length, 1)
        compare(sent[0].firstname, "Robin")
        compare(sent[0].lastname, "Ashdown")
        compare(sent[0].zip, "46204")
        compare(sent[0].country, "US")
        compare(sent[0].emailAddress, "robin@corvel.example")
        compare(sent[0].password, "eagle 3")
        var login = harness.requests("/authenticate/ajax/login.asp")
        compare(login.length, 1)
        compare(login[0].emailAddress, "robin@corvel.example")
        compare(login[0].password, "eagle 3")
    }

    function test_refusalKeepsTheFormAndTheButton() {
        openForm()
        harness.script("/authenticate/ajax/register.asp", JSON.stringify(
            { ReturnNumber: 12131, ReturnDescription: "An account already exists for this e-mail address." }))
        fill("i_FirstName", "Robin")
        fill("i_LastName", "Ashdown")
        fill("i_Zip", "K1A 0B1")
        fill("i_Email", "robin@corvel.example")
        fill("i_Password", "eagle")
        var button = viewItem("b_register")
        tap(button)
        tryCompare(app().alerts, "count", 1)
        compare(findChild(openAlerts()[0], "AlertMessage").text, "An account already exists for this e-mail address.")
        compare(harness.requests("/authenticate/ajax/register.asp")[0].country, "CA")
        verify(button.enabled, "Register can be pressed again")
        compare(currentView().objectName, "RegisterView")
        compare(viewItem("i_Email").text, "robin@corvel.example")
    }

    function test_cancelGoesBack() {
        openForm()
        tap(viewItem("b_cancel"))
        waitForView("DefaultView")
        compare(app().stack.depth, 1)
    }
}
