/*
 * Drives a V4 app over a small test registry and checks how its screen stack builds, covers,
 * discards, rebuilds and reactivates screens. init() builds the environment, the registry and the
 * app afresh, and cleanup() takes them down with the app first. Screens made through makeCounting
 * append to the shared list events, so a test can compare the exact order of set-up, content and
 * activation after its pushes and pops. Other tests look at the stack's names, the current record,
 * the navigation buttons, placeholders and requests tied to a screen.
 */
#include "components/AlertList.h"
#include "components/DAO.h"
#include "components/common/ScreenRegistry.h"
#include "components/ServerRequest.h"
#include "TestEnv.h"
#include "V4.h"

#include <QKeyEvent>
#include <QtTest>

namespace {

// Shared by the counting screens and the tests. Entries have the form "kind:name", as in
// "setup:Kept", and stay in call order.
QStringList events;

// A screen that notes when its set-up runs and when it is activated.
class CountingScreen : public Screen
{
public:
    CountingScreen(V4 &app, const Setup &setup) : Screen(app, setup) {}
    // True for the home screen alone. That is why lifecycleOrder() expects "setup:Default" ahead
    // of "content:Default", but "content:Fresh" ahead of "setup:Fresh".
    bool runsSetupOnInitialise() const override { return name() == "Default"; }
    void OnContentCreationComplete() override
    {
        // Noted before the base call, so an entry made during that call lands after this one.
        events << "content:" + name();
        Screen::OnContentCreationComplete();
    }
    void OnPageInit() override { events << "setup:" + name(); }
    void OnActivateView() override
    {
        events << "activate:" + name();
        Screen::OnActivateView();
    }
};

// Has the shape of a registry factory, so a table row can name it directly; the forwarding and
// labelling screens use lambdas of the same shape.
Screen *makeCounting(V4 &app, const Screen::Setup &setup)
{
    return new CountingScreen(app, setup);
}

// A screen whose set-up goes straight on to another screen.
class ForwardingScreen : public Screen
{
public:
    using Screen::Screen;
    // This push runs inside the push of the forwarding screen itself, so the stack must already
    // hold Forwarder at that moment or Fresh would be filed below it.
    void OnPageInit() override { app()->stack()->push("Fresh"); }
};

// A screen whose set-up reads its texts, then finds the stored French for
// "Back" changed: its back button keeps the text of its own read.
class LabellingScreen : public Screen
{
public:
    using Screen::Screen;
    void OnPageInit() override
    {
        DAO dao;
        // Read before the stored text changes. The label below must come from this read and give
        // "Retour:"; a second read would give the new text and fail the French row of
        // backButtonInTheLanguage().
        const Labels tr(dao);
        dao.setLanguageString("Back", "Arrière");
        labelBackButton(tr);
    }
};

// The third value of a row says whether a covered screen is retained: Kept and Spaced are, the
// others are discarded and built again when they come back on top. Missing has an empty factory,
// so its name is known but no screen can be made from it.
ScreenRegistry testRegistry()
{
    return ScreenRegistry({
        {"Default", "", false, {}, makeCounting},
        {"Kept", "Kept", true, {}, makeCounting},
        {"Fresh", "Fresh", false, {}, makeCounting},
        {"Spaced", " ", true, {}, makeCounting},
        {"Missing", "Missing", false, {}, {}},
        // A screen of the app, for the pushes a screen makes by name.
        {ScreenNames::Settings, "Settings", false, {}, makeCounting},
        {"Forwarder", "Forwarder", false, {}, [](V4 &app, const Screen::Setup &setup) -> Screen * {
             return new ForwardingScreen(app, setup);
         }},
        {"Labelling", "Labelling", false, {}, [](V4 &app, const Screen::Setup &setup) -> Screen * {
             return new LabellingScreen(app, setup);
         }},
    });
}

} // namespace

// QtTest runs init() and cleanup() around each test function, and around each row of a data-driven
// one. Every row therefore starts with a newly started app that has only the home screen on its
// stack.
class TestScreenStack : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        events.clear();
        m_env = std::make_unique<TestEnv>();
        m_registry = testRegistry();
        // The registry is filled before the app is built from it. As a member declared ahead of
        // m_app it also outlives the app.
        m_app = std::make_unique<V4>(m_env->server(), m_env->device, m_registry);
        m_app->init();
        m_app->start();
        // Drops whatever starting the app noted, so a test sees only the entries it causes itself.
        events.clear();
    }
    void cleanup()
    {
        // The app goes first because it was built on the server access and device of m_env.
        m_app.reset();
        m_env.reset();
    }

    void lifecycleOrder();
    void rebuiltOrReactivated_data();
    void rebuiltOrReactivated();
    void recordSurvivesRebuild();
    void setupThatPushesFilesEachScreenInItsPlace();
    void homeKeepsTheStack();
    void homeButtonBackOnReactivatedScreen();
    void backButtonInTheLanguage_data();
    void backButtonInTheLanguage();
    void navigationButtons_data();
    void navigationButtons();
    void unavailableScreenIsRefusedClearly();
    void hardwareBackPopsThenQuits();
    void placeholderRule_data();
    void placeholderRule();
    void coveredScreenGetsNoAnswer_data();
    void coveredScreenGetsNoAnswer();
    void onlyTheScreenOnTopMovesTheStack();

private:
    std::unique_ptr<TestEnv> m_env;
    ScreenRegistry m_registry;
    std::unique_ptr<V4> m_app;
};

// The Home press gives the test a newly built home screen to watch, since init() has already
// cleared the entries of the first one.
void TestScreenStack::lifecycleOrder()
{
    m_app->__NavigationHome_click();
    m_app->stack()->push("Fresh");
    QCOMPARE(events, QStringList({"setup:Default", "content:Default", "activate:Default",
                                  "content:Fresh", "setup:Fresh", "activate:Fresh"}));
}

void TestScreenStack::rebuiltOrReactivated_data()
{
    QTest::addColumn<QStringList>("steps"); // a screen name pushes it, "pop" pops
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("retained screen is only reactivated")
        << QStringList{"Kept", "Fresh", "pop"} << QStringList{"setup:Kept", "activate:Kept", "setup:Fresh",
                                                              "activate:Fresh", "activate:Kept"};
    // Kept covers Fresh, which is discarded, so the pop builds Fresh again and it notes set-up and
    // activation a second time.
    QTest::newRow("not retained screen is rebuilt")
        << QStringList{"Fresh", "Kept", "pop"} << QStringList{"setup:Fresh", "activate:Fresh", "setup:Kept",
                                                              "activate:Kept", "setup:Fresh", "activate:Fresh"};
    QTest::newRow("home is rebuilt on the way back")
        << QStringList{"Kept", "pop"} << QStringList{"setup:Kept", "activate:Kept", "setup:Default", "activate:Default"};
    // The first pop uncovers the retained Kept, which adds only "activate:Kept". The second
    // uncovers the lower Fresh, which was discarded and so adds "setup:Fresh" and
    // "activate:Fresh".
    QTest::newRow("two levels back")
        << QStringList{"Fresh", "Kept", "Fresh", "pop", "pop"}
        << QStringList{"setup:Fresh", "activate:Fresh", "setup:Kept", "activate:Kept", "setup:Fresh",
                       "activate:Fresh", "activate:Kept", "setup:Fresh", "activate:Fresh"};
    QTest::newRow("pop at the bottom does nothing") << QStringList{"pop"} << QStringList{};
}

void TestScreenStack::rebuiltOrReactivated()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    for (const QString &step : steps) {
        if (step == "pop")
            m_app->__NavigationBack_click();
        else
            QVERIFY(m_app->stack()->push(step));
    }
    // Where the content entry falls differs between the home screen and the rest, and
    // lifecycleOrder() checks that. Here it only matters whether set-up ran again.
    events.removeIf([](const QString &e) { return e.startsWith("content:"); });
    QCOMPARE(events, expected);
}

void TestScreenStack::recordSurvivesRebuild()
{
    const QVariantMap record{{"CourseID", "12"}, {"CourseName", "Pine & Oak"}};
    m_app->stack()->push("Fresh", record);
    // A QPointer turns null when its object is deleted, so the test can ask about the discarded
    // screen without touching freed memory.
    QPointer<Screen> first = m_app->stack()->current();
    m_app->stack()->push("Kept");
    m_app->stack()->pop();
    // This test runs no event loop, so a deletion requested with deleteLater() would still be
    // waiting at the next check. This carries such deletions out now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull()); // the covered screen was discarded...
    QCOMPARE(m_app->stack()->current()->record(), QVariant(record)); // ...and rebuilt from its record
}

void TestScreenStack::setupThatPushesFilesEachScreenInItsPlace()
{
    // The push reports success for Forwarder although Fresh is the screen on top by the time it
    // returns.
    QVERIFY(m_app->stack()->push("Forwarder"));
    QCOMPARE(m_app->stack()->names(), QStringList({"Default", "Forwarder", "Fresh"}));
    QCOMPARE(m_app->stack()->current()->name(), QString("Fresh"));
    QVERIFY(!m_app->stack()->screenAt(1)); // covered at once, and not retained
    // The last activation is that of Fresh: once the nested push is done, Forwarder must not be
    // activated over it.
    QCOMPARE(events.last(), QString("activate:Fresh"));
}

void TestScreenStack::homeKeepsTheStack()
{
    m_app->stack()->push("Kept");
    m_app->stack()->push("Fresh");
    m_app->stack()->push("Kept");
    m_app->__NavigationHome_click();
    // Home is added as a fifth entry and nothing below it is popped, so Back can return to the
    // screen the member left.
    QCOMPARE(m_app->stack()->names(), QStringList({"Default", "Kept", "Fresh", "Kept", "Default"}));
    QCOMPARE(m_app->stack()->current()->record(), QVariant(QVariantMap{{"ReInit", "1"}}));
    m_app->__NavigationBack_click();
    QCOMPARE(m_app->stack()->names(), QStringList({"Default", "Kept", "Fresh", "Kept"}));
}

void TestScreenStack::homeButtonBackOnReactivatedScreen()
{
    // Home from a retained screen, then Back: the home screen hid the Home
    // button; the retained screen, only activated again, shows it again.
    m_app->stack()->push("Kept");
    m_app->__NavigationHome_click();
    QVERIFY(!m_app->NavigationHome()->visible());
    m_app->__NavigationBack_click();
    QCOMPARE(m_app->stack()->names(), QStringList({"Default", "Kept"}));
    QVERIFY(m_app->NavigationHome()->visible());
}

// The home screen shows neither button and a titled screen shows both. The Spaced row fails if a
// title is trimmed before it is tested for being empty.
void TestScreenStack::navigationButtons_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("homeShown");
    QTest::addColumn<bool>("ownBackShown");
    QTest::newRow("home screen") << "Default" << false << false;
    QTest::newRow("titled screen") << "Fresh" << true << true;
    QTest::newRow("title of one space counts as a title") << "Spaced" << true << true;
}

void TestScreenStack::backButtonInTheLanguage_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("labelled by the stack, French") << "Fresh" << "fr" << "Retour:";
    QTest::newRow("labelled by the stack, English") << "Fresh" << "en" << "Back:";
    QTest::newRow("labelled by its set-up, French") << "Labelling" << "fr" << "Retour:";
    QTest::newRow("labelled by its set-up, English") << "Labelling" << "en" << "Back:";
}

void TestScreenStack::backButtonInTheLanguage()
{
    QFETCH(QString, screen);
    QFETCH(QString, language);
    QFETCH(QString, expected);
    DAO dao;
    // The label is the stored text plus a colon, so "Retour" becomes "Retour:". Text and language
    // are set before the push because the label is made while the screen is being pushed.
    dao.setLanguageString("Back", "Retour");
    dao.setUtilityType("DefaultLanguage", language);
    m_app->stack()->push(screen);
    // Makes sure the label checked next belongs to the wanted screen and not to the home screen
    // beneath it.
    QCOMPARE(m_app->stack()->current()->name(), screen);
    QCOMPARE(m_app->stack()->current()->backButton()->text(), expected);
}

void TestScreenStack::navigationButtons()
{
    QFETCH(QString, screen);
    QFETCH(bool, homeShown);
    QFETCH(bool, ownBackShown);
    // With Kept beneath it even the Default row has a screen to go back to, so its hidden buttons
    // follow from the screen itself and not from an empty stack.
    m_app->stack()->push("Kept");
    m_app->stack()->push(screen);
    QCOMPARE(m_app->NavigationHome()->visible(), homeShown);
    QCOMPARE(m_app->stack()->current()->backButton()->visible(), ownBackShown);
    // The text is set in every row, also where the button is hidden.
    QCOMPARE(m_app->stack()->current()->backButton()->text(), QString("Back:"));
}

void TestScreenStack::unavailableScreenIsRefusedClearly()
{
    QSignalSpy unavailable(m_app->stack(), &ScreenStack::unavailable);
    // Has to be announced before the push that warns. QtTest also fails the test if an announced
    // message never comes, so this checks the warning as well as silencing it.
    QTest::ignoreMessage(QtWarningMsg, "The screen Missing is not available in this build yet.");
    QVERIFY(!m_app->stack()->push("Missing"));
    QTest::ignoreMessage(QtWarningMsg, "The screen Nowhere is not available in this build yet.");
    QVERIFY(!m_app->stack()->push("Nowhere"));
    QCOMPARE(unavailable.count(), 2);
    QCOMPARE(m_app->stack()->names(), QStringList({"Default"}));
    // Each refusal raises one signal and one alert and leaves the stack as it was. The warning
    // names the screen, while the alert shown to the member does not.
    QCOMPARE(m_app->alerts()->count(), 2);
    QCOMPARE(m_app->alerts()->at(0)->ErrorMesg(), QString("This screen is not available yet."));
}

void TestScreenStack::hardwareBackPopsThenQuits()
{
    QSignalSpy quit(m_app.get(), &V4::quitRequested);
    m_app->stack()->push("Kept");
    // A plain object stands in for the window. The app sees its key events as an event filter, so
    // no GUI is needed.
    QObject window;
    window.installEventFilter(m_app.get());
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Back, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);
    QCoreApplication::sendEvent(&window, &release);
    // One press and release together pop one screen and do not also quit. Only the second pair,
    // with the home screen alone left, asks to quit, and it asks once.
    QCOMPARE(m_app->stack()->names(), QStringList({"Default"}));
    QCOMPARE(quit.count(), 0);
    QCoreApplication::sendEvent(&window, &press);
    QCoreApplication::sendEvent(&window, &release);
    QCOMPARE(quit.count(), 1);
}

void TestScreenStack::placeholderRule_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed"); // what the member types while the field has focus; "-" for nothing
    QTest::addColumn<QString>("afterFocus");
    QTest::addColumn<QString>("afterLeaving");
    QTest::newRow("tapping in empties the placeholder") << "Enter User Name" << "-" << "" << "Enter User Name";
    QTest::newRow("leaving with text keeps it") << "Enter User Name" << "pat@example.com" << "" << "pat@example.com";
    QTest::newRow("other text is kept on focus") << "pat" << "-" << "pat" << "pat";
    QTest::newRow("emptied field gets the placeholder back") << "pat" << "" << "pat" << "Enter User Name";
    QTest::newRow("typing the placeholder itself") << "Enter User Name" << "Enter User Name" << "" << "Enter User Name";
}

void TestScreenStack::placeholderRule()
{
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, afterFocus);
    QFETCH(QString, afterLeaving);
    m_app->stack()->push("Fresh");
    Control field("i_UserName", m_app->stack()->current());
    field.setPlaceholder("Enter User Name");
    field.setText(before);
    field.focusIn();
    QCOMPARE(field.text(), afterFocus);
    // A dash leaves the field alone; any other value is set as text, even an empty one, which is
    // how the row for an emptied field clears "pat".
    if (typed != "-")
        field.setText(typed);
    field.focusOut();
    QCOMPARE(field.text(), afterLeaving);
    // A field holding exactly its placeholder empties the next time it gains focus.
    field.focusIn();
    QCOMPARE(field.text(), afterLeaving == "Enter User Name" ? QString() : afterLeaving);
}

void TestScreenStack::coveredScreenGetsNoAnswer_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("handlerRuns");
    QTest::newRow("retained screen still gets its answer") << "Kept" << true;
    QTest::newRow("discarded screen gets none") << "Fresh" << false;
}

void TestScreenStack::coveredScreenGetsNoAnswer()
{
    QFETCH(QString, screen);
    QFETCH(bool, handlerRuns);
    m_app->stack()->push(screen);
    Screen *s = m_app->stack()->current();
    // The request is a child of the screen, so discarding the screen destroys the request together
    // with its handlers.
    auto *request = new ServerRequest(m_env->server(), s);
    bool ran = false;
    // Nothing listens on this port: the fault comes back at once.
    request->send("/golfers/includes/fetch_resourcestrings.asp", {}, 5, [&](const QString &) { ran = true; },
                  [&] { ran = true; });
    // Covers the screen before any event loop has run, so the fault can only arrive once the
    // screen is no longer on top.
    m_app->stack()->push("Kept");
    if (handlerRuns)
        QTRY_VERIFY(ran);
    else {
        // Nothing signals that an answer will not come, so the test gives the fault 300 ms in
        // which it could have arrived.
        QTest::qWait(300);
        QVERIFY(!ran);
    }
}

// A search answer reaching a retained screen after the member went Home must
// not push its results over the home screen, nor pop it.
void TestScreenStack::onlyTheScreenOnTopMovesTheStack()
{
    m_app->stack()->push("Kept");
    // The pointer may be held across the Home press only because Kept is retained; a screen that
    // is not retained would be gone once covered.
    Screen *kept = m_app->stack()->current();
    QVERIFY(kept->isOnTop());
    m_app->__NavigationHome_click();
    QVERIFY(!kept->isOnTop());

    // All three ways of moving the stack are tried from the covered screen, and none may change
    // it.
    QVERIFY(!kept->pushScreen(ScreenNames::Settings));
    QVERIFY(!kept->popScreen());
    kept->goBack();
    QCOMPARE(m_app->stack()->names(), QStringList({"Default", "Kept", "Default"}));

    m_app->__NavigationBack_click();
    QVERIFY(kept->isOnTop());
    // The same call that was refused above goes through once Back has put Kept on top again, and
    // it hands its record on.
    QVERIFY(kept->pushScreen(ScreenNames::Settings, QVariantMap{{"CourseID", "17"}}));
    QCOMPARE(m_app->stack()->names(), QStringList({"Default", "Kept", "Settings"}));
    QCOMPARE(m_app->stack()->current()->record(), QVariant(QVariantMap{{"CourseID", "17"}}));
    QVERIFY(m_app->stack()->current()->popScreen());
    QCOMPARE(m_app->stack()->names(), QStringList({"Default", "Kept"}));
}

// Runs on a QCoreApplication, so no display is needed. The moc include below is required because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestScreenStack)
#include "tst_screenstack.moc"
