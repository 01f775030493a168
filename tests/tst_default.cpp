// The home screen, driven through its operations against the scripted
// server: first display with and without a saved member, the handicap card,
// the captions, the entries and the view menu.
#include "AppConfig.h"
#include "components/common/ScreenRegistry.h"
#include "components/SecureStore.h"
#include "components/DAO.h"
#include "views/Default.h"
#include "ScreenFixture.h"

#include <QDesktopServices>
#include <QtTest>

namespace {

// Builds the record that scoresEntries expects on the pushed screen. IsRevision is the one part
// that varies between rows; scoresContext(1) gives IsRevision 1 with IsGeneral 0 and the fixture's
// member number.
QVariantMap scoresContext(int isRevision)
{
    return {{"IsRevision", isRevision}, {"IsGeneral", 0}, {"IndividualID", ScreenFixture::MemberID}};
}

} // namespace

// Receives the addresses the app asks the platform to open.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Kept in order of arrival with duplicates, so a test can tell two openings of the same
    // address from one.
    QList<QUrl> urls;

public slots:
    // Has to be a slot: QDesktopServices is given its name as text and calls it through the
    // meta-object system.
    void open(const QUrl &url) { urls << url; }
};

// Qt Test runs the private slots as tests and feeds a test from the slot of the same name ending
// in _data, one run per row. The helpers sit under plain private so that they are not taken for
// tests. Every run starts on a new fixture, so settings, scripts and database contents must be put
// in place inside the test, before start() builds the home screen.
class TestDefault : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstDisplayWithoutMember();
    void buildSwitches_data();
    void buildSwitches();
    void translationsFetchedFirstWhenLanguagesAreOn();
    void firstDisplaySignsSavedMemberIn();
    void startSequenceLeftEarlyRunsOnNextHome();
    void leftDuringSignInSignsInOnce();
    void failedSignInShowsStoredCard_data();
    void failedSignInShowsStoredCard();
    void savedLoginWithoutPasswordIsNotSignedIn();
    void welcomePanelChangesOnlyOnTheNextBuild();
    void handicapTypeRules_data();
    void handicapTypeRules();
    void languageChoiceRelabels();
    void languageChangeResetsYourNumberCalculator();
    void postingCaptions_data();
    void postingCaptions();
    void scoresEntries_data();
    void scoresEntries();
    void laterHomeScreensSendNothing();
    void entries_data();
    void entries();
    void viewMenu();

private:
    // Starts the app and returns the home screen on top of the stack. It does not wait for
    // requests, so callers can look at the busy state first.
    Default *start();
    // A home screen drawn from the database for the saved member with this card.
    Default *startWithStoredCard(const QString &handicapType);

    // Valid between init() and cleanup(). A test may replace it, as failedSignInShowsStoredCard
    // does, but pointers to screens taken from the old one must not be used afterwards.
    std::unique_ptr<ScreenFixture> fx;
};

// Qt Test calls this before every data row, not just once per test function, so rows cannot see
// each other's settings or requests.
void TestDefault::init()
{
    fx = std::make_unique<ScreenFixture>();
}

// Runs after a failed row too, so the old fixture is gone before init() builds the next one.
void TestDefault::cleanup()
{
    fx.reset();
}

Default *TestDefault::start()
{
    fx->app().start();
    Default *home = fx->top<Default>();
    // An assertion, because QVERIFY leaves its function with a plain return and this one has to
    // return a pointer.
    Q_ASSERT(home);
    return home;
}

// Sets up the case where the home screen draws without any request: member, then handicap record,
// then the mark that the first display is over, and only then the start. Callers read captions
// straight after the return without waiting, which works because nothing is fetched. The handicap
// type is the one value that varies; the index is 12.3 throughout.
Default *TestDefault::startWithStoredCard(const QString &handicapType)
{
    fx->saveMember();
    DAO().upd_Handicap(ScreenFixture::MemberID, 88, "Pine Valley GC", handicapType, "12.3", "12.3",
                       "3/1/2026", "Down 0.4", "CGA", 142);
    fx->skipFirstDisplay();
    return start();
}

void TestDefault::firstDisplayWithoutMember()
{
    Default *home = start();

    // Nothing to sign in: drawn at once, without a request.
    QVERIFY(!home->busySpin()->visible());
    QVERIFY(home->MainBody()->visible());
    QVERIFY(fx->idle());
    // Shows that the start sequence counts as done even when there was nobody to sign in. It stays
    // "0" when the sequence is cut short, as startSequenceLeftEarlyRunsOnNextHome checks.
    QCOMPARE(fx->setting("IsFirstPageLoaded"), QString("1"));

    QVERIFY(home->g_FirstTime()->visible());
    QCOMPARE(home->l_welcometitle()->text(), QString("Welcome to the Corvel Golf."));
    QCOMPARE(home->l_welcometext()->text(),
             QString("Use your existing Corvel account by entering your username and password."));
    QVERIFY(!home->UserForm()->visible());
    QVERIFY(!home->l_postascore()->visible());
    QVERIFY(home->l_membersignin()->visible());
    QCOMPARE(home->l_membersignin()->text(), QString("Member Login"));
    QVERIFY(!home->v_createnewaccount()->visible()); // association build
    QVERIFY(!home->g_language()->visible());         // IsLanguageOn "0"
    QCOMPARE(home->l_history()->text(), QString("History"));
    QCOMPARE(home->l_settings()->text(), QString("Settings"));
    QCOMPARE(home->l_coursehandicapcalculator()->text(), QString("Course Handicap Calculator"));
    QCOMPARE(home->l_poweredby()->text(), QString("Fairlink | v0.6.4"));

    // The home screen has neither the Home nor the Back button.
    QVERIFY(!fx->app().NavigationHome()->visible());
    QVERIFY(!fx->app().NavigationBack()->visible());
    QCOMPARE(fx->app().NavigationBack()->text(), QString("Back:"));

    // Lets the event loop run for a while. Without it, a request queued during the start would not
    // have reached the server yet and the check below would pass too early.
    QTest::qWait(50);
    QVERIFY(fx->server().requests().isEmpty());
}

// Covers both values of three settings. The control column holds a property name of the home
// screen, which buildSwitches looks up at run time. IsAssociationApp works the other way round
// from the other two: "1" hides its control, while "1" for IsLanguageOn or IsHandicapSearch shows
// theirs.
void TestDefault::buildSwitches_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("shown");
    QTest::newRow("association build hides New Member") << "IsAssociationApp" << "1" << "v_createnewaccount" << false;
    QTest::newRow("other builds offer New Member") << "IsAssociationApp" << "0" << "v_createnewaccount" << true;
    QTest::newRow("language chooser off") << "IsLanguageOn" << "0" << "g_language" << false;
    QTest::newRow("language chooser on") << "IsLanguageOn" << "1" << "g_language" << true;
    QTest::newRow("handicap lookup off") << "IsHandicapSearch" << "0" << "g_HandicapSearch" << false;
    QTest::newRow("handicap lookup on") << "IsHandicapSearch" << "1" << "g_HandicapSearch" << true;
}

void TestDefault::buildSwitches()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, control);
    QFETCH(bool, shown);
    // Set before the start, since the screen is built from the settings it finds then.
    fx->setSetting(key, value);
    Default *home = start();
    // Needed for the row with languages on, where the start first waits for translations. In the
    // other rows there is no member and nothing to fetch, so it passes at once.
    QTRY_VERIFY(!home->busySpin()->visible());
    // An unknown property name yields an invalid variant and so a null pointer. The check on the
    // next line turns a misspelt row into a failure instead of a crash.
    auto *c = home->property(qPrintable(control)).value<Control *>();
    QVERIFY(c);
    QCOMPARE(c->visible(), shown);
}

void TestDefault::translationsFetchedFirstWhenLanguagesAreOn()
{
    fx->setSetting("IsLanguageOn", "1");
    fx->setSetting("DefaultLanguage", "fr");
    fx->server().script(ScreenFixture::ResourceStringsPath,
                        TestServer::reply(R"({"Results":[{"English":"History","French":"Historique"},
                                                         {"English":"Back","French":"Retour"}]})"));
    // The two checks after this line must come before anything that runs the event loop, because
    // the reply could then be handled and the waiting state would be over.
    Default *home = start();
    QVERIFY(home->busySpin()->visible()); // waits for the translations
    QVERIFY(!home->MainBody()->visible());
    QTRY_VERIFY(!home->busySpin()->visible());
    QVERIFY(home->MainBody()->visible());
    QCOMPARE(fx->server().requestsTo(ScreenFixture::ResourceStringsPath).size(), 1);
    QCOMPARE(home->l_history()->text(), QString("Historique"));
    // The stored pair is "Back" without a colon, yet the button reads "Retour:". The colon is
    // added after the lookup, so a translation must not bring its own.
    QCOMPARE(fx->app().NavigationBack()->text(), QString("Retour:"));
    // The chosen language is marked by style alone: orangef for the current one, blackf for the
    // other.
    QCOMPARE(home->l_fr()->styleName(), QString("orangef"));
    QCOMPARE(home->l_en()->styleName(), QString("blackf"));
}

void TestDefault::startSequenceLeftEarlyRunsOnNextHome()
{
    // The member opens Settings from the menu while the first home screen still
    // waits for the translations: the home screen they come back to signs in.
    fx->saveMember();
    fx->scriptSignIn();
    fx->setSetting("IsLanguageOn", "1");
    // The second argument of reply is the HTTP status, as in the 500 and 503 rows further down.
    // The third is given just in the two tests that must leave the screen before the answer
    // arrives.
    fx->server().script(ScreenFixture::ResourceStringsPath, TestServer::reply(R"({"Results":[]})", 200, 200));
    Default *first = start();
    first->chooseMenu("MenuSettings");
    QCOMPARE(fx->stack()->names(), QStringList({"Default", "Settings"}));
    // Still "0" because the sequence was left before its end. This is what makes the next home
    // screen run it again.
    QCOMPARE(DAO().getUtilityType("IsFirstPageLoaded"), QString("0"));

    fx->stack()->pop();
    // Fetched anew from the stack; the pointer to the first home screen is not used after the pop.
    Default *home = fx->top<Default>();
    QVERIFY(home);
    QTRY_VERIFY(!home->busySpin()->visible());
    // One sign-in in total: the abandoned sequence sent none and the second home screen sent its
    // own. Two would mean that the first sequence had gone on after being left.
    QCOMPARE(fx->server().requestsTo(ScreenFixture::SignInPath).size(), 1);
    QCOMPARE(home->CHIndex()->text(), QString("12.3"));
    QCOMPARE(DAO().getUtilityType("IsFirstPageLoaded"), QString("1"));
}

void TestDefault::leftDuringSignInSignsInOnce()
{
    // Once the sign-in is on its way it finishes by itself: the home screen the
    // member comes back to draws from the database without a request.
    fx->saveMember();
    fx->scriptSignIn();
    fx->server().script(ScreenFixture::SignInPath, TestServer::reply(ScreenFixture::signedIn(), 200, 200));
    Default *first = start();
    // Makes sure the sign-in has reached the server before the screen is left. Leaving earlier
    // would test the case of startSequenceLeftEarlyRunsOnNextHome instead. Languages are off here,
    // so the first request is the sign-in and not the translations.
    QVERIFY(fx->server().waitForRequests(1));
    first->chooseMenu("MenuSettings");
    // Waits for the fixture as a whole and not for a spinner, since the screen that started the
    // sign-in is no longer on top. The details request checked next shows that the chain went on
    // past the sign-in answer.
    QTRY_VERIFY(fx->idle());
    QVERIFY(!fx->server().requestsTo(ScreenFixture::DetailsPath).isEmpty());

    fx->stack()->pop();
    Default *home = fx->top<Default>();
    QVERIFY(home);
    // Checked without waiting: the home screen must be drawn from what the finished sign-in
    // stored, with nothing left to fetch.
    QVERIFY(!home->busySpin()->visible());
    QCOMPARE(home->CHIndex()->text(), QString("12.3"));
    QCOMPARE(fx->server().requestsTo(ScreenFixture::SignInPath).size(), 1);
}

void TestDefault::firstDisplaySignsSavedMemberIn()
{
    fx->saveMember();
    fx->scriptSignIn();
    Default *home = start();

    // Waiting for the sign-in and the member's details.
    QVERIFY(home->busySpin()->visible());
    QVERIFY(!home->MainBody()->visible());
    QTRY_VERIFY(!home->busySpin()->visible());
    QVERIFY(home->MainBody()->visible());

    const auto signIns = fx->server().requestsTo(ScreenFixture::SignInPath);
    QCOMPARE(signIns.size(), 1);
    // The credentials come from the saved login, as no one has typed anything in this test.
    QCOMPARE(signIns.first().value("emailAddress"), ScreenFixture::MemberUser);
    QCOMPARE(signIns.first().value("password"), ScreenFixture::MemberPassword);
    QCOMPARE(fx->server().requestsTo(ScreenFixture::DetailsPath).size(), 1);

    // The fresh card, not the stored record.
    QVERIFY(home->UserForm()->visible());
    // The server's card and the stored record differ on purpose: "Ann O'Neil" and 1234567 against
    // "Annie Stored" and 7654321. A screen drawn from the wrong source therefore fails here.
    QCOMPARE(home->DisplayName()->text(), QString("Ann O'Neil"));
    QCOMPARE(home->IndividualID()->text(), QString("4711"));
    QCOMPARE(home->NetworkID()->text(), QString("1234567"));
    QCOMPARE(home->ClubName()->text(), QString("Pine Valley GC"));
    QCOMPARE(home->Association()->text(), QString("CGA"));
    QCOMPARE(home->CHIndex()->text(), QString("12.3"));
    QCOMPARE(home->RevDate()->text(), QString("3/1/2026"));
    QCOMPARE(home->Trend()->text(), QString("Down 0.4"));
    QCOMPARE(home->l_clubname()->text(), QString("Club Name:"));
    QCOMPARE(home->l_revisiondate()->text(), QString("Revision Date:"));
    QCOMPARE(home->l_trend()->text(), QString("Trend:"));
    QVERIFY(home->g_revision()->visible());
    QVERIFY(home->g_trend()->visible());
    QVERIFY(home->l_postascore()->visible());
    QVERIFY(home->l_membersignin()->visible()); // shown whether or not signed in
    QVERIFY(!home->g_FirstTime()->visible());   // IsTutorialOff has read "1" since the first sign-in
    QVERIFY(fx->alerts().isEmpty());
}

// Ways for the start sequence to fail, each ending in the same stored card. The first five fail at
// or before the sign-in; the last gets through the sign-in and fails on the details, so a good
// sign-in alone must not change what is shown.
void TestDefault::failedSignInShowsStoredCard_data()
{
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<TestServer::Answer>("signIn");
    QTest::addColumn<TestServer::Answer>("details");
    const auto ok = TestServer::reply(ScreenFixture::signedIn());
    const auto card = TestServer::reply(ScreenFixture::details());
    // Both answers are good ones and play no part, because the server cannot be reached in this
    // row.
    QTest::newRow("nothing listens") << false << ok << card;
    // Arrives as valid JSON with a normal HTTP status, so the refusal has to be recognised from
    // the body and not from the transport.
    QTest::newRow("sign-in refused") << true << TestServer::reply(R"({"ReturnNumber":12124})") << card;
    QTest::newRow("server error") << true << TestServer::reply("{}", 500) << card;
    QTest::newRow("connection dropped") << true << TestServer::drop() << card;
    QTest::newRow("sign-in answer not JSON") << true << TestServer::reply("<html>") << card;
    QTest::newRow("details fail after sign-in") << true << ok << TestServer::reply("", 503);
}

void TestDefault::failedSignInShowsStoredCard()
{
    QFETCH(bool, reachable);
    QFETCH(TestServer::Answer, signIn);
    QFETCH(TestServer::Answer, details);
    if (!reachable) {
        // Emptied first, because a plain assignment would build the new fixture while the old one
        // still exists. This also has to happen before the member is saved and the answers are
        // scripted, as both belong to the current fixture.
        fx.reset();
        fx = std::make_unique<ScreenFixture>(ScreenFixture::Server::Unreachable);
    }
    fx->saveMember();
    fx->server().script(ScreenFixture::SignInPath, signIn);
    fx->server().script(ScreenFixture::DetailsPath, details);
    Default *home = start();
    // Holds even when nothing listens: the failure is reported through the event loop, after
    // start() has returned.
    QVERIFY(home->busySpin()->visible());
    QTRY_VERIFY(!home->busySpin()->visible());
    QVERIFY(home->MainBody()->visible());

    // The stored name and number, "N/A" for what only the server's card holds.
    QVERIFY(home->UserForm()->visible());
    QCOMPARE(home->DisplayName()->text(), QString("Annie Stored"));
    QCOMPARE(home->NetworkID()->text(), QString("7654321"));
    QCOMPARE(home->ClubName()->text(), QString("N/A"));
    QCOMPARE(home->Association()->text(), QString("N/A"));
    QCOMPARE(home->CHIndex()->text(), QString("N/A"));
    QCOMPARE(home->RevDate()->text(), QString("N/A"));
    // Unlike the other missing values, the trend is left blank and not set to "N/A"; its row is
    // hidden as well.
    QCOMPARE(home->Trend()->text(), QString());
    for (Control *row : {home->g_revision(), home->s_revision(), home->g_trend(), home->s_trend()})
        QVERIFY2(!row->visible(), qPrintable(row->objectName()));
    QVERIFY(home->l_postascore()->visible());
    QVERIFY(fx->alerts().isEmpty()); // the home screen shows no alerts
}

void TestDefault::savedLoginWithoutPasswordIsNotSignedIn()
{
    // The saved password is not on this device (no keystore, or the entry
    // gone): the start sends no sign-in and shows what the database holds.
    fx->saveMember();
    // Removes just the password. The user name stays in the database, as checked below, so the
    // missing password is what keeps the sign-in from being sent.
    QVERIFY(SecureStore::remove(DAO::SavedPasswordKey));
    fx->scriptSignIn();
    Default *home = start();
    QTRY_VERIFY(!home->busySpin()->visible());
    QVERIFY(home->MainBody()->visible());
    QVERIFY(fx->idle());
    QVERIFY(fx->server().requestsTo(ScreenFixture::SignInPath).isEmpty());
    QCOMPARE(fx->dbValue("SELECT UserName FROM AuthUser").toString(), ScreenFixture::MemberUser);
    QCOMPARE(home->DisplayName()->text(), QString("Annie Stored"));
    QCOMPARE(home->CHIndex()->text(), QString("N/A"));
    QVERIFY(fx->alerts().isEmpty());
}

void TestDefault::welcomePanelChangesOnlyOnTheNextBuild()
{
    // With false the welcome panel shows on the first home screen although a member is saved. With
    // the default argument it is already hidden, as firstDisplaySignsSavedMemberIn checks.
    fx->saveMember(false);
    fx->scriptSignIn();
    Default *home = start();
    QTRY_VERIFY(!home->busySpin()->visible());
    // Decided before the sign-in ran.
    QVERIFY(home->g_FirstTime()->visible());
    // The sign-in has written the setting, but the panel on the current screen does not follow it;
    // the value takes effect when a home screen is next built.
    QCOMPARE(fx->setting("IsTutorialOff"), QString("1"));

    fx->app().__NavigationHome_click();
    Default *next = fx->top<Default>();
    // The Home button pushes a second home screen and leaves the first on the stack, so differing
    // pointers prove that a new one was built.
    QVERIFY(next && next != home);
    QVERIFY(!next->g_FirstTime()->visible());
}

// How the handicap type shapes the card. "Your Number" changes the most: its own caption, "Number
// ID:" for the network number, another calculator caption, and no association, revision or trend.
// The factor type changes its caption and loses revision and trend. An unknown or missing type
// keeps the laid-out captions and is otherwise treated like the factor type.
void TestDefault::handicapTypeRules_data()
{
    // Held as a JSON value because a string column could not tell a null type from an empty one.
    QTest::addColumn<QJsonValue>("type"); // null: the server sends no type
    QTest::addColumn<QString>("caption"); // empty: the caption is left as it was
    QTest::addColumn<bool>("revisionAndTrend");
    QTest::addColumn<bool>("association");
    QTest::addColumn<QString>("networkCaption"); // empty: left as it was
    QTest::addColumn<QString>("calculator");

    QTest::newRow("USGA") << QJsonValue("USGA Handicap Index") << "Handicap Index:" << true << true << ""
                          << "Course Handicap Calculator";
    QTest::newRow("Canada factor") << QJsonValue("Golf Canada Official Handicap Factor") << "Handicap Factor:"
                                   << false << true << "" << "Course Handicap Calculator";
    QTest::newRow("Your Number") << QJsonValue("Your Number") << "Your Number:" << false << false << "Number ID:"
                                 << "Your Number Calculator";
    QTest::newRow("other type") << QJsonValue("Club Handicap") << "" << false << true << ""
                                << "Course Handicap Calculator";
    QTest::newRow("no type") << QJsonValue(QJsonValue::Null) << "" << false << true << ""
                             << "Course Handicap Calculator";
}

void TestDefault::handicapTypeRules()
{
    QFETCH(QJsonValue, type);
    QFETCH(QString, caption);
    QFETCH(bool, revisionAndTrend);
    QFETCH(bool, association);
    QFETCH(QString, networkCaption);
    QFETCH(QString, calculator);

    fx->saveMember();
    // Replaces one field of the standard details; the rest of the card is the same in all rows,
    // which is why the index is 12.3 at the end whatever the type.
    fx->scriptSignIn(ScreenFixture::details({{"UserHandicapTypeName", type}}));
    Default *home = start();
    // The captions as laid out, before any card has been drawn.
    const QString layoutCaption = home->l_handicaptype()->text();
    const QString layoutNetworkCaption = home->l_networkid()->text();
    QTRY_VERIFY(!home->busySpin()->visible());

    QCOMPARE(home->l_handicaptype()->text(), caption.isEmpty() ? layoutCaption : caption);
    QCOMPARE(home->l_networkid()->text(), networkCaption.isEmpty() ? layoutNetworkCaption : networkCaption);
    QCOMPARE(home->l_coursehandicapcalculator()->text(), calculator);
    for (Control *row : {home->g_revision(), home->s_revision(), home->g_trend(), home->s_trend()})
        QVERIFY2(row->visible() == revisionAndTrend, qPrintable(row->objectName()));
    QCOMPARE(home->g_Association()->visible(), association);
    QCOMPARE(home->CHIndex()->text(), QString("12.3"));
}

void TestDefault::languageChoiceRelabels()
{
    fx->setTranslation("History", "Historique");
    fx->setTranslation("Back", "Retour");
    fx->setTranslation("Post a Home Score", "Inscrire un score local");
    // A home course makes the post entry read "Post a Home Score", the caption that has a
    // translation above. Without one it would read "Post a Score" and the French check would fail.
    fx->setSetting("DefaultCourseID", "20");
    fx->setSetting("DefaultCourseName", "Pine & Oak");
    Default *home = startWithStoredCard("USGA Handicap Index");
    QCOMPARE(home->l_en()->styleName(), QString("orangef"));
    QCOMPARE(home->l_fr()->styleName(), QString("blackf"));
    QCOMPARE(fx->setting("DefaultLanguage"), QString()); // written back unchanged

    // Relabels the screen in place: the same home pointer stays in use, and the Back button
    // outside the screen changes along with it.
    home->click_ChangeLanguage("fr");
    QCOMPARE(fx->setting("DefaultLanguage"), QString("fr"));
    QCOMPARE(home->l_fr()->styleName(), QString("orangef"));
    QCOMPARE(home->l_en()->styleName(), QString("blackf"));
    QCOMPARE(home->l_history()->text(), QString("Historique"));
    QCOMPARE(home->l_postascore()->text(), QString("Inscrire un score local"));
    QCOMPARE(fx->app().NavigationBack()->text(), QString("Retour:"));
    QCOMPARE(home->l_settings()->text(), QString("Settings")); // no pair stored: its English key

    // A caption translated earlier turns back into English.
    home->click_ChangeLanguage("en");
    QCOMPARE(fx->setting("DefaultLanguage"), QString("en"));
    QCOMPARE(home->l_en()->styleName(), QString("orangef"));
    QCOMPARE(home->l_history()->text(), QString("History"));
    QCOMPARE(home->l_postascore()->text(), QString("Post a Home Score"));
    QCOMPARE(fx->app().NavigationBack()->text(), QString("Back:"));
}

void TestDefault::languageChangeResetsYourNumberCalculator()
{
    fx->setTranslation("Course Handicap Calculator", "Calculateur de handicap de parcours");
    Default *home = startWithStoredCard("Your Number");
    QCOMPARE(home->l_coursehandicapcalculator()->text(), QString("Your Number Calculator"));

    // English is already in use here, and the choice still relabels. The general caption replaces
    // the card's own one, so the reset does not depend on the language really changing.
    home->click_ChangeLanguage("en");
    QCOMPARE(home->l_coursehandicapcalculator()->text(), QString("Course Handicap Calculator"));
    home->click_ChangeLanguage("fr");
    QCOMPARE(home->l_coursehandicapcalculator()->text(), QString("Calculateur de handicap de parcours"));

    // Until the next redraw, which applies the card's rules again.
    fx->app().__NavigationHome_click();
    QCOMPARE(fx->top<Default>()->l_coursehandicapcalculator()->text(), QString("Your Number Calculator"));
}

// The longer captions need both a home course and the association build: "20" with "1" gives "Post
// a Home Score", while changing either one gives "Post a Score". The target depends on the home
// course alone: with one the entry goes straight to posting with that course, without one it goes
// to the course list.
void TestDefault::postingCaptions_data()
{
    QTest::addColumn<bool>("member");
    QTest::addColumn<QString>("homeCourse"); // DefaultCourseID; empty: none
    QTest::addColumn<QString>("association");
    QTest::addColumn<QString>("postCaption"); // empty: the entry is hidden
    QTest::addColumn<QString>("searchCaption");
    QTest::addColumn<QString>("target");      // what the post entry pushes
    QTest::addColumn<QVariant>("record");

    const QVariant course = QVariantMap{{"CourseID", "20"}, {"CourseName", "Pine & Oak"}};
    QTest::newRow("home course, association build")
        << true << "20" << "1" << "Post a Home Score" << "Course Search / Post Away Score" << "postascore_2" << course;
    QTest::newRow("home course, other build")
        << true << "20" << "0" << "Post a Score" << "Course Search" << "postascore_2" << course;
    // The record 1 marks the course list as opened for posting. The course search in entries_data
    // opens the same screen with 0.
    QTest::newRow("no home course, association build")
        << true << "" << "1" << "Post a Score" << "Course Search" << "CourseMain" << QVariant(1);
    QTest::newRow("no home course, other build")
        << true << "" << "0" << "Post a Score" << "Course Search" << "CourseMain" << QVariant(1);
    // Has a home course and the association build, yet the entry is hidden and the search caption
    // stays short, so a member is required for both.
    QTest::newRow("no member") << false << "20" << "1" << "" << "Course Search" << "" << QVariant();
}

void TestDefault::postingCaptions()
{
    QFETCH(bool, member);
    QFETCH(QString, homeCourse);
    QFETCH(QString, association);
    QFETCH(QString, postCaption);
    QFETCH(QString, searchCaption);
    QFETCH(QString, target);
    QFETCH(QVariant, record);

    if (member)
        fx->saveMember();
    if (!homeCourse.isEmpty()) {
        fx->setSetting("DefaultCourseID", homeCourse);
        fx->setSetting("DefaultCourseName", "Pine & Oak");
    }
    fx->setSetting("IsAssociationApp", association);
    // Without this, the rows with a member would begin with a sign-in and the captions could not
    // be checked straight after the start.
    fx->skipFirstDisplay();
    Default *home = start();

    QCOMPARE(home->l_postascore()->visible(), !postCaption.isEmpty());
    if (!postCaption.isEmpty())
        QCOMPARE(home->l_postascore()->text(), postCaption);
    QCOMPARE(home->l_golfcoursesearch()->text(), searchCaption);
    QCOMPARE(home->UserForm()->visible(), member);

    // The entry is hidden in this row, so there is nothing to press.
    if (target.isEmpty())
        return;
    const ScreenInfo *info = ScreenRegistry::app().find(target);
    // A screen can be registered without a way to make it. Pushing such a screen is refused, and
    // the test then expects the refusal instead of a new screen.
    const bool built = info && info->make;
    if (!built)
        ScreenFixture::expectRefusal(target);
    home->click_PostScoreMyCourse();
    if (built) {
        QCOMPARE(fx->stack()->names(), QStringList({"Default", target}));
        QCOMPARE(fx->stack()->current()->record(), record);
        QVERIFY(fx->refused().isEmpty());
    } else {
        QCOMPARE(fx->refused().size(), 1);
        QCOMPARE(fx->refused().first().name, target);
        // A refusal keeps the record it was given, so the course passed along is checked whether
        // or not the screen can be built.
        QCOMPARE(fx->refused().first().record, record);
    }
}

// The country picks the screen and also decides whether the button matters. For "CA" both buttons
// pass IsRevision 0, so 1 goes in and 0 comes out; for "US" the value is passed on unchanged.
void TestDefault::scoresEntries_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<int>("isRevision"); // 1: the handicap button, 0: History
    QTest::addColumn<QString>("target");
    QTest::addColumn<QVariantMap>("record");
    QTest::newRow("CA, handicap button") << "CA" << 1 << "ScoringHistory" << scoresContext(0);
    QTest::newRow("CA, History") << "CA" << 0 << "ScoringHistory" << scoresContext(0);
    QTest::newRow("US, handicap button") << "US" << 1 << "GolferScores" << scoresContext(1);
    QTest::newRow("US, History") << "US" << 0 << "GolferScores" << scoresContext(0);
}

void TestDefault::scoresEntries()
{
    QFETCH(QString, country);
    QFETCH(int, isRevision);
    QFETCH(QString, target);
    QFETCH(QVariantMap, record);
    fx->setSetting("AppCountry", country);
    Default *home = startWithStoredCard("USGA Handicap Index");
    home->click_ViewScores(isRevision);
    QCOMPARE(fx->stack()->names(), QStringList({"Default", target}));
    QCOMPARE(fx->stack()->current()->record().toMap(), record);
    QVERIFY(fx->refused().isEmpty());
}

void TestDefault::laterHomeScreensSendNothing()
{
    fx->saveMember();
    fx->scriptSignIn();
    Default *first = start();
    QTRY_VERIFY(!first->busySpin()->visible());
    // The spinner stops once the card can be drawn, which may be before the courses have been
    // answered. Counting the requests has to wait until nothing is pending.
    QTRY_VERIFY(fx->idle());
    const qsizetype sent = fx->server().requests().size();
    QCOMPARE(sent, 3); // sign-in, details, courses

    // A failing check inside the lambda returns from the lambda alone. The callers therefore ask
    // currentTestFailed() after each call and stop there, so that the test does not go on with a
    // bad screen.
    auto drawnAtOnce = [this](Default *home) {
        QVERIFY(home);
        QVERIFY(!home->busySpin()->visible());
        QVERIFY(home->MainBody()->visible());
        QVERIFY(fx->idle());
        QCOMPARE(home->CHIndex()->text(), QString("12.3")); // the card the sign-in stored
        QCOMPARE(home->DisplayName()->text(), QString("Ann O'Neil"));
    };

    fx->app().__NavigationHome_click();
    QCOMPARE(fx->stack()->names(), QStringList({"Default", "Default"}));
    // The Home button passes a record with its new home screen, which tells it from the one the
    // app started with.
    QCOMPARE(fx->stack()->current()->record(), QVariant(QVariantMap{{"ReInit", "1"}}));
    drawnAtOnce(fx->top<Default>());
    if (QTest::currentTestFailed())
        return;

    // Going back must not fetch anything either, although the home screen underneath becomes the
    // current one again.
    fx->app().__NavigationBack_click();
    QCOMPARE(fx->stack()->names(), QStringList({"Default"}));
    drawnAtOnce(fx->top<Default>());
    if (QTest::currentTestFailed())
        return;

    // Gives a late request the time to arrive before the totals are compared.
    QTest::qWait(50);
    QCOMPARE(fx->server().requests().size(), sent);
}

// Entries are listed by method name and called by that name in entries(). The course search is the
// one that passes a record, 0, to its screen.
void TestDefault::entries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("built"); // false: this build refuses the screen
    QTest::addColumn<QVariant>("record");
    QTest::newRow("Member Login") << "click_MemberSignIn" << "Login" << true << QVariant();
    QTest::newRow("New Member") << "click_CreateNewAccount" << "Register" << true << QVariant();
    QTest::newRow("Settings") << "click_Settings" << "Settings" << true << QVariant();
    QTest::newRow("course search") << "click_GolfCourseSearch" << "CourseMain" << true << QVariant(0);
    QTest::newRow("handicap lookup") << "click_HandicapLookup" << "GolferMain" << true << QVariant();
    QTest::newRow("calculator") << "click_CourseHandicapCalculator" << "CourseHandicapCalc" << true << QVariant();
}

void TestDefault::entries()
{
    QFETCH(QString, entry);
    QFETCH(QString, target);
    QFETCH(bool, built);
    QFETCH(QVariant, record);
    // New Member is offered in this build and hidden in the association build.
    fx->setSetting("IsAssociationApp", "0");
    Default *home = start();
    if (!built)
        ScreenFixture::expectRefusal(target);
    // Returns false when there is no invokable method of that name without parameters, so a
    // renamed entry fails here and not at the stack check.
    QVERIFY(QMetaObject::invokeMethod(home, qPrintable(entry)));
    if (built) {
        QCOMPARE(fx->stack()->names(), QStringList({"Default", target}));
        QCOMPARE(fx->stack()->current()->record(), record);
        QVERIFY(fx->app().NavigationHome()->visible());
        QVERIFY(fx->refused().isEmpty());
    } else {
        QCOMPARE(fx->stack()->names(), QStringList({"Default"}));
        QCOMPARE(fx->refused().size(), 1);
        QCOMPARE(fx->refused().first().name, target);
        QCOMPARE(fx->refused().first().record, record);
        QCOMPARE(fx->alerts(), QStringList({"This screen is not available yet."}));
    }
}

void TestDefault::viewMenu()
{
    UrlCatcher catcher;
    // Sends https addresses to the catcher, so the test opens no browser. The handler applies to
    // the whole process, which is why it is removed at the end, before the local catcher goes
    // away.
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    // Must exist before the Quit entry is chosen, since a spy records just the signals sent after
    // its creation.
    QSignalSpy quit(&fx->app(), &V4::quitRequested);
    Default *home = start();

    QStringList names;
    for (const QVariant &e : home->viewMenu()) {
        names << e.toMap().value("name").toString();
        QVERIFY(!e.toMap().value("text").toString().isEmpty());
    }
    // Compares the order as well as the names, as the menu is shown in list order.
    QCOMPARE(names, QStringList({"MenuSettings", "MenuWebSite", "MenuQuit"}));
    QCOMPARE(home->viewMenu().first().toMap().value("text").toString(), QString("Settings"));

    const QUrl site(QString::fromLatin1(AppConfig::WebSiteAddress));
    home->chooseMenu("MenuWebSite");
    // The menu entry and the caption at the foot of the screen lead to the same address, so it is
    // expected twice, and neither may push a screen.
    home->click_PoweredBy();
    QCOMPARE(catcher.urls, QList<QUrl>({site, site}));
    QCOMPARE(fx->stack()->names(), QStringList({"Default"}));

    // Quitting is a signal from the app and ends nothing by itself here, so the same home screen
    // can still open Settings afterwards.
    home->chooseMenu("MenuQuit");
    QCOMPARE(quit.count(), 1);

    home->chooseMenu("MenuSettings");
    QCOMPARE(fx->stack()->names(), QStringList({"Default", "Settings"}));
    QDesktopServices::unsetUrlHandler("https");
}

// Supplies main() with the application object and runs the tests. The moc file is included below
// because classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(TestDefault)
#include "tst_default.moc"
