import QtQuick
import QtTest
import Fairlink

// A test case over the real main window: opens the app on a fresh database,
// finds what the member sees by objectName, and types and taps as a member
// does. Any warning while a case runs (a broken binding, a missing
// property) fails it.
TestCase {
    id: testCase

    when: windowShown

    property var window: null
    // The C++ side of the tests (tst_qml.cpp), set on the engine's context.
    readonly property var harness: testHarness // qmllint disable unqualified

    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        window = null
        harness.close()
    }

    function openApp(settings) {
        window = harness.open(settings === undefined ? {} : settings)
        verify(window, "the main window loaded")
        return window
    }

    function startApp() {
        harness.start()
        return waitForView("DefaultView")
    }

    function app() {
        return harness.app()
    }

    // The view of the screen on top of the stack, as the window shows it.
    function currentView() {
        var stackView = findChild(window.contentItem, "ScreenStackView")
        return stackView && stackView.currentItem ? stackView.currentItem.item : null
    }

    function waitForView(name) {
        tryVerify(function() { var v = currentView(); return v !== null && v.objectName === name },
                  5000, "the window shows " + name)
        return currentView()
    }

    // An item of the current view.
    function viewItem(name) {
        var found = findChild(currentView(), name)
        verify(found, currentView().objectName + " has an item " + name)
        return found
    }

    // An item of the window around the screens: the action bar, the splash.
    function windowItem(name) {
        var found = findChild(window.contentItem.parent, name)
        verify(found, "the window has " + name)
        return found
    }

    // The alert pop-ups open right now, as the window's overlay shows them.
    function openAlerts() {
        var out = []
        var layers = window.contentItem.parent.children
        for (var i = 0; i < layers.length; ++i) {
            if (layers[i] === window.contentItem)
                continue
            for (var j = 0; j < layers[i].children.length; ++j) {
                var candidate = layers[i].children[j]
                if (candidate.visible && findChild(candidate, "AlertMessage"))
                    out.push(candidate)
            }
        }
        return out
    }

    // Scrolls the view that holds item until item is on screen, as a member
    // would before tapping it.
    function scrollTo(item) {
        for (var p = item.parent; p; p = p.parent) {
            if (p.contentY !== undefined && p.contentHeight !== undefined && p.contentItem) {
                var top = item.mapToItem(p.contentItem, 0, 0).y
                var bottom = top + item.height
                if (top < p.contentY)
                    p.contentY = top
                else if (bottom > p.contentY + p.height)
                    p.contentY = Math.min(bottom - p.height, p.contentHeight - p.height)
                return
            }
        }
    }

    function isOnScreen(item) {
        var corner = item.mapToItem(null, 0, 0)
        return item.width > 0 && item.height > 0 && corner.x >= 0 && corner.y >= 0
               && corner.x + item.width <= window.width && corner.y + item.height <= window.height
    }

    // Taps item as a member would: once it is laid out and scrolled into
    // sight (on a busy machine the layout may come a few frames late).
    // Waits until the item and every layout it sits in have been laid out: a
    // box shown a moment ago may still be moving the items under it.
    function waitForLayout(item) {
        tryVerify(function() {
            for (var p = item; p; p = p.parent) {
                if (isPolishScheduled(p))
                    return false
            }
            return true
        }, 2000, item.objectName + " is laid out")
    }

    function tap(item) {
        verify(item.visible, item.objectName + " is shown")
        waitForLayout(item)
        tryVerify(function() { scrollTo(item); return isOnScreen(item) }, 3000,
                  item.objectName + " is on screen")
        mouseClick(item)
    }

    function typeText(text) {
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
    }
}
