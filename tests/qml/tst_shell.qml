import QtQuick
import QtTest
import Fairlink

// The window around the screens: splash, action bar, alerts, named styles.
AppTestCase {
    name: "Shell"

    function openLogin() {
        openApp()
        startApp()
        tap(viewItem("l_membersignin"))
        return waitForView("LoginView")
    }

    function alertMessages() {
        return openAlerts().map(function(a) { return findChild(a, "AlertMessage").text })
    }

    function test_splashUntilTheFirstScreen() {
        openApp()
        verify(windowItem("splashscreen").visible, "the splash covers the window during start-up")
        startApp()
        verify(!windowItem("splashscreen").visible)
    }

    function test_homeHasNoNavigationButtons() {
        openApp()
        startApp()
        verify(!windowItem("BackButton").visible)
        verify(!windowItem("NavigationHome").visible)
        compare(windowItem("ScreenTitle").text, "")
    }

    function test_alertClosesFromEitherControl_data() {
        return [ { tag: "OK button", control: "AlertOK" }, { tag: "close control", control: "AlertClose" } ]
    }

    function test_alertClosesFromEitherControl(data) {
        openLogin()
        tap(viewItem("b_save"))
        tryCompare(app().alerts, "count", 1)
        var alert = openAlerts()[0]
        // The 320 x 480 phone at density 160: 25 units in from each side.
        compare(alert.x, 25)
        compare(alert.width, 270)
        verify(alert.y > 0 && alert.y + alert.height < window.height, "the alert stands inside the window")

        // Not modal: the screen under it still takes input, and a second alert
        // opens over the first. Once laid out, the alert covers the sign-in
        // button, so the member taps the user name field above it and signs in
        // from the keyboard: Return goes on to the password, Return again signs in.
        waitForLayout(findChild(alert, "AlertMessage"))
        var alertRect = alert.mapToItem(null, 0, 0, alert.width, alert.height)
        var userName = viewItem("i_UserName")
        var fieldRect = userName.mapToItem(null, 0, 0, userName.width, userName.height)
        verify(fieldRect.y + fieldRect.height <= alertRect.y, "the alert leaves the user name field uncovered")
        tap(userName)
        tryVerify(function() { return userName.activeFocus }, 5000, "the user name field takes the tap")
        keyClick(Qt.Key_Return)
        tryVerify(function() { return viewItem("i_Password").activeFocus }, 5000, "Return goes on to the password")
        compare(app().alerts.count, 1)
        keyClick(Qt.Key_Return)
        tryCompare(app().alerts, "count", 2)
        compare(alertMessages(), ["Please enter a valid User Name and Password.",
                                  "Please enter a valid User Name and Password."])

        tap(findChild(openAlerts()[1], data.control))
        tryCompare(app().alerts, "count", 1)
        tryVerify(function() { return openAlerts().length === 1 }, 5000, "one alert left on screen")
        tap(findChild(openAlerts()[0], data.control))
        tryCompare(app().alerts, "count", 0)
        tryVerify(function() { return openAlerts().length === 0 }, 5000, "no alert left on screen")
        compare(currentView().objectName, "LoginView")
    }

    function test_backButtonPops() {
        openLogin()
        var back = windowItem("BackButton")
        verify(back.visible)
        compare(back.text, "Back:")
        verify(windowItem("NavigationHome").visible)
        tap(back)
        waitForView("DefaultView")
        compare(app().stack.depth, 1)
        verify(!windowItem("BackButton").visible)
        verify(!windowItem("NavigationHome").visible)
    }

    function test_homeButtonPushesAHomeScreen() {
        openApp()
        startApp()
        tap(viewItem("l_settings"))
        waitForView("SettingsView")
        tap(viewItem("b_login"))
        waitForView("LoginView")

        tap(windowItem("NavigationHome"))
        waitForView("DefaultView")
        compare(app().stack.depth, 4, "the screens under the new home screen stay")
        compare(windowItem("ScreenTitle").text, "")

        // The hardware Back key on that home screen returns to the login
        // screen, built afresh.
        keyClick(Qt.Key_Back)
        waitForView("LoginView")
        compare(windowItem("ScreenTitle").text, "Member Login")
        compare(viewItem("i_UserName").text, "Enter User Name")
    }

    function test_viewMenuOnTheHomeScreenOnly() {
        openApp()
        startApp()
        var menuButton = windowItem("ViewMenuButton")
        tap(menuButton)
        var settings = findChild(window.contentItem.parent, "MenuSettings")
        verify(settings, "the menu has its settings entry")
        tryVerify(function() { return settings.menu && settings.menu.opened }, 5000, "the menu is open")
        // It takes its place inside the window with its first frame.
        waitForRendering(settings)
        compare(settings.text, "Settings")
        var menu = settings.menu
        tap(settings)
        waitForView("SettingsView")
        verify(!windowItem("ViewMenuButton").visible, "other screens have no view menu")
        // Nothing of the menu stays over the screen it opened.
        tryVerify(function() { return !menu.visible }, 2000, "the menu is closed")
        wait(400)
        verify(!menu.visible, "the menu stays closed")
        compare(menu.count, 0)
    }

    function test_chosenStyleDrawsInItsOwnColour() {
        openApp()
        startApp()
        tap(viewItem("l_settings"))
        waitForView("SettingsView")
        var hbh = viewItem("l_hbh")
        var qp = viewItem("l_qp")
        compare(hbh.color, qp.color, "nothing chosen yet: both drawn alike")

        tap(viewItem("l_hbhChoice"))
        compare(harness.setting("DefaultScorePostType"), "1")
        compare(hbh.color, Theme.orange, "the chosen one (orangef) in orange")
        compare(qp.color, Qt.color("black"), "the other one (blackf) in black")
        verify(hbh.font.bold && !qp.font.bold)

        tap(viewItem("l_qpChoice"))
        compare(harness.setting("DefaultScorePostType"), "2")
        compare(qp.color, Theme.orange)
        compare(hbh.color, Qt.color("black"))
    }
}
