// The course search screen against the scripted server: the four searches and
// what they send, what each kind of answer leads to, the position search over
// a recorded NMEA log and its faults, and the screen kept while covered.
#include "components/PositionProvider.h"
#include "components/common/ScreenRegistry.h"
#include "views/Default.h"
#include "views/golfcourses/CourseMain.h"
#include "views/golfcourses/CourseResults.h"
#include "ScreenFixture.h"

#include <QGeoPositionInfoSource>
#include <QtTest>

namespace {

// Every search on this screen goes to this one path, so the tests tell the four searches apart by
// their query alone.
const QString kPath = ScreenFixture::CoursesPath;
// English texts, compared word for word. The no-match text sits in a line on the screen itself,
// while the other two come up as alerts.
const QString kNoMatch = "There are no matching courses.";
const QString kNoConnection = "No data connection.";
const QString kGpsOff = "GPS is not enabled.";

// The ids are mixed on purpose: the first record has CourseID as a number and FacilityID as a
// text, the second the other way round. Both forms must be read, giving 3101 and 3102.
const QByteArray kTwoCourses = R"({"Results":[
    {"CourseID":3101,"CourseName":"Cedar Ridge - North","FacilityID":"310","CourseStatusTypeID":"1","City":"Carmel","State":"IN"},
    {"CourseID":"3102","CourseName":"Cedar Ridge - South","FacilityID":310,"CourseStatusTypeID":2,"City":"Carmel","State":"IN"}]})";

QString logFile(const char *name)
{
    // The recorded logs are found through the environment, so FAIRLINK_SOURCE_DIR must be set for
    // the run. Unset, it reads as an empty text and the path starts at /tests.
    return qEnvironmentVariable("FAIRLINK_SOURCE_DIR") + QStringLiteral("/tests/courses/data/")
           + QLatin1String(name);
}

// The query as it must reach the server: keys in order, each value encoded.
QString query(const QList<std::pair<QString, QString>> &items)
{
    // For example, isMobile 1 and name "A&B" give isMobile=1&name=A%26B. A blank becomes %20 and a
    // plus %2B. Keys are joined as they are, so they must need no encoding.
    QStringList parts;
    for (const auto &[key, value] : items)
        parts << key + "=" + QString::fromLatin1(QUrl::toPercentEncoding(value));
    return parts.join("&");
}

} // namespace

// Runs each case on its own fixture and position provider. A case scripts the server's answer,
// opens the screen, drives it as a member would, then waits for the answer and checks the stack,
// the alerts, the no-match line and the requests sent.
class TestCourseSearch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opening_data();
    void opening();
    void inputsShowOneAtATime();
    void termReachesServerExactly_data();
    void termReachesServerExactly();
    void untouchedFieldSendsItsPlaceholder();
    void answers_data();
    void answers();
    void noMatchLineHiddenAtTheNextSearch();
    void favourites_data();
    void favourites();
    void favouritesWithoutLogin();
    void positionSearch_data();
    void positionSearch();
    void positionPressedTwiceSearchesOnce();
    void positionFaults_data();
    void positionFaults();
    void onlyTheLatestSearchCounts();
    void faultThenSuccessPushesOnce();
    void coveredScreenNeverMovesTheStack();
    void keptWhileCovered();

private:
    // The record is handed to the screen by the push; the tests use 0 for the course search entry
    // and 1 for posting a score. Anything the screen reads when it is built has to be saved before
    // this call.
    CourseMain *openSearch(int record = 0);
    // Needs the fixture, as it hands the provider to the fixture's device. The timeout is how
    // long, in milliseconds, a position may take before the search gives up.
    void usePositions(PositionProvider::SourceMaker maker, int timeoutMs = 2000);
    // The rows of the results screen on top, as CourseIDs.
    QStringList shownCourseIDs();

    // The fixture's device is given a plain pointer to the provider owned by the next member, so
    // the provider has to outlive the fixture.
    std::unique_ptr<ScreenFixture> fx;
    std::unique_ptr<PositionProvider> positions;
};

void TestCourseSearch::init()
{
    // The fixture comes first because usePositions reaches through it to the device. Every test
    // then starts with a log that does give a position, unless it sets another.
    fx = std::make_unique<ScreenFixture>();
    usePositions(PositionProvider::nmeaLog(logFile("indianapolis.nmea")));
}

void TestCourseSearch::cleanup()
{
    // The fixture goes before the provider its device points to. Left to the members' own
    // destruction, the order would be the reverse, since the last declared is destroyed first.
    fx.reset();
    positions.reset();
}

void TestCourseSearch::usePositions(PositionProvider::SourceMaker maker, int timeoutMs)
{
    // This destroys the previous provider, so the device must be given the new one before anything
    // asks it for a position.
    positions = std::make_unique<PositionProvider>(std::move(maker));
    positions->setTimeoutMs(timeoutMs);
    fx->env().device.setPositionProvider(positions.get());
}

CourseMain *TestCourseSearch::openSearch(int record)
{
    // After this the stack holds Default and CourseMain. The depths checked later count from here:
    // 2 means still on the search screen, 3 means one results screen was pushed.
    fx->skipFirstDisplay();
    fx->app().start();
    fx->stack()->push("CourseMain", record);
    return fx->top<CourseMain>();
}

QStringList TestCourseSearch::shownCourseIDs()
{
    // The list stays empty both when another screen is on top and when the results have no rows,
    // so tests that expect nothing check the stack's depth as well.
    QStringList ids;
    if (auto *results = fx->top<CourseResults>())
        for (const CourseRow &row : results->CourseList().rows())
            ids << row.CourseID();
    return ids;
}

void TestCourseSearch::opening_data()
{
    // The record picks the entry the screen is opened from; the saved member decides whether the
    // favourites button shows.
    QTest::addColumn<int>("record");
    QTest::addColumn<bool>("member");
    QTest::newRow("course search entry, member saved") << 0 << true;
    QTest::newRow("post a score entry, member saved") << 1 << true;
    QTest::newRow("course search entry, nobody saved") << 0 << false;
}

void TestCourseSearch::opening()
{
    QFETCH(int, record);
    QFETCH(bool, member);
    // Saved before the screen is built, because the screen settles then whether there is a member.
    if (member)
        fx->saveMember();
    CourseMain *screen = openSearch(record);
    QVERIFY(screen);
    QCOMPARE(screen->title(), QString("Find a Golf Course"));
    QVERIFY(screen->retained());
    QCOMPARE(screen->b_searchbyname()->text(), QString("Search By Course Name"));
    QCOMPARE(screen->b_searchbykeyword()->text(), QString("Search By Keyword"));
    QCOMPARE(screen->b_searchbygps()->text(), QString("Search By GPS"));
    QCOMPARE(screen->b_favorites()->text(), QString("My Favorite Courses"));
    QCOMPARE(screen->b_favorites()->visible(), member);
    // The text is in place from the start while its container, ermsg, stays hidden, so the
    // visibility of ermsg is what tells whether a search found nothing.
    QCOMPARE(screen->l_error()->text(), kNoMatch);
    QCOMPARE(screen->i_name()->text(), QString("Enter Course Name"));
    QCOMPARE(screen->i_keyword()->text(), QString("Enter a Keyword"));
    QVERIFY(!screen->NameContainer()->visible());
    QVERIFY(!screen->KeywordContainer()->visible());
    QVERIFY(!screen->ermsg()->visible());
    QVERIFY(!screen->busySpin()->visible());
    QVERIFY(fx->app().NavigationHome()->visible());
    // Lets the event loop run for a moment, so that a request started by the opening would have
    // arrived before the check that there is none.
    QTest::qWait(20);
    QVERIFY(fx->server().requests().isEmpty());
}

void TestCourseSearch::inputsShowOneAtATime()
{
    // The translation and the language are set before opening, so that the placeholder is already
    // French when the field is first shown.
    fx->setTranslation("Enter Course Name", "Entrez le nom du parcours");
    fx->setSetting("DefaultLanguage", "fr");
    CourseMain *screen = openSearch();
    screen->showName();
    QVERIFY(screen->NameContainer()->visible());
    screen->showKeyword();
    QVERIFY(screen->KeywordContainer()->visible());
    QVERIFY(!screen->NameContainer()->visible());
    screen->hideKeyword();
    QVERIFY(!screen->KeywordContainer()->visible());

    // The placeholder rule, in the member's language.
    QCOMPARE(screen->i_name()->text(), QString("Entrez le nom du parcours"));
    // Focus empties a field that shows its placeholder, and leaving it empty brings the
    // placeholder back. Typed text, such as "Aspen" below, survives the loss of focus.
    screen->i_name()->focusIn();
    QCOMPARE(screen->i_name()->text(), QString());
    screen->i_name()->focusOut();
    QCOMPARE(screen->i_name()->text(), QString("Entrez le nom du parcours"));
    screen->i_name()->focusIn();
    screen->i_name()->setText("Aspen");
    screen->i_name()->focusOut();
    QCOMPARE(screen->i_name()->text(), QString("Aspen"));
}

void TestCourseSearch::termReachesServerExactly_data()
{
    // The form is held as a plain int, so the enum values are converted in the rows and compared
    // again as int in the test.
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("term");
    // Sent raw, these signs would break the query apart: & starts another key, # ends the query,
    // and + may be read as a blank.
    const QString hostile = QString::fromUtf8("O'Brien \"Links\" & Spa + 9=1 #2 ?x");
    // Letters outside ASCII are encoded byte by byte in UTF-8, so é must travel as %C3%A9.
    const QString accents = QString::fromUtf8("Club de golf La Pin\u00e8de \u00c9rabli\u00e8re");
    // The golfer lies beyond the 16-bit range and takes two QString units. It must still be
    // encoded as one character of four bytes, %F0%9F%8F%8C.
    const QString emoji = QString::fromUtf8("Aspen \U0001F3CC\uFE0F \u26F3");
    QTest::newRow("by name, quotes & + = # ?") << int(CourseMain::ByName) << hostile;
    QTest::newRow("by keyword, quotes & + = # ?") << int(CourseMain::ByKeyword) << hostile;
    QTest::newRow("by name, accents") << int(CourseMain::ByName) << accents;
    QTest::newRow("by keyword, emoji") << int(CourseMain::ByKeyword) << emoji;
    // Nothing is trimmed or collapsed: the term travels as %20%20two%20%20spaces%20.
    QTest::newRow("by name, blanks kept") << int(CourseMain::ByName) << QString("  two  spaces ");
}

void TestCourseSearch::termReachesServerExactly()
{
    QFETCH(int, form);
    QFETCH(QString, term);
    // An empty list ends the search on this screen, which keeps the test to what was sent.
    fx->server().script(kPath, TestServer::reply(R"({"Results":[]})"));
    CourseMain *screen = openSearch();
    const bool byName = form == CourseMain::ByName;
    (byName ? screen->i_name() : screen->i_keyword())->setText(term);
    screen->searchKeyword(form);
    // Checked before the event loop runs again, so the spinner has to be on by the time
    // searchKeyword returns.
    QVERIFY(screen->busySpin()->visible());
    QVERIFY(fx->server().waitForRequests(1));
    const TestServer::Request sent = fx->server().requests().first();
    QCOMPARE(sent.path, kPath);
    // The raw text pins the order of the keys and the encoding; the decoded value after it shows
    // that the server gets back the very term that was typed.
    QCOMPARE(sent.rawQuery, query({{"isMobile", "1"}, {byName ? "name" : "keywords", term},
                                   {"clubManagementGroupID", "142"}}));
    QCOMPARE(sent.value(byName ? "name" : "keywords"), term);
    // Waits for the answer to be handled, so that the fixture is not taken down with the search
    // still running.
    QTRY_VERIFY(!screen->busySpin()->visible());
}

void TestCourseSearch::untouchedFieldSendsItsPlaceholder()
{
    fx->server().script(kPath, TestServer::reply(R"({"Results":[]})"));
    CourseMain *screen = openSearch();
    // The placeholder is the field's real text, not a hint drawn over it, so a search without
    // typing sends it as the term.
    screen->searchKeyword(CourseMain::ByKeyword);
    // The first search must be finished before the next begins, as a later search replaces one
    // still under way. The same scripted answer then serves both requests.
    QTRY_VERIFY(screen->ermsg()->visible());
    screen->searchKeyword(CourseMain::ByName);
    QVERIFY(fx->server().waitForRequests(2));
    QCOMPARE(fx->server().requests().at(0).value("keywords"), QString("Enter a Keyword"));
    QCOMPARE(fx->server().requests().at(1).value("name"), QString("Enter Course Name"));
    QTRY_VERIFY(screen->ermsg()->visible());
    QCOMPARE(fx->stack()->names(), QStringList({"Default", "CourseMain"}));
}

void TestCourseSearch::answers_data()
{
    // A row expects one of three outcomes: courses listed, the no-match line, or the connection
    // alert. So noMatch and noConnection are not both true, and both are false when courses are
    // listed.
    QTest::addColumn<TestServer::Answer>("answer");
    QTest::addColumn<QStringList>("shown"); // the courses listed; empty: none
    QTest::addColumn<bool>("noMatch");
    QTest::addColumn<bool>("noConnection");

    QTest::newRow("two courses, ids as numbers and texts")
        << TestServer::reply(kTwoCourses) << QStringList({"3101", "3102"}) << false << false;
    QTest::newRow("empty Results") << TestServer::reply(R"({"Results":[]})") << QStringList() << true << false;
    QTest::newRow("no Results") << TestServer::reply(R"({"Other":1})") << QStringList() << true << false;
    // An answer that is a JSON object but has no usable list counts as no match, not as a fault.
    QTest::newRow("Results not a list")
        << TestServer::reply(R"({"Results":"3101"})") << QStringList() << true << false;
    // Of the five entries, 7 is no record, the second has no CourseID, "x" is no number and the
    // fourth has a null facility. The one left has an id too large for 32 bits, which must come
    // through whole.
    QTest::newRow("records without a course or a facility left out")
        << TestServer::reply(R"({"Results":[7,{"CourseName":"No id"},{"CourseID":"x","FacilityID":1},
              {"CourseID":12,"FacilityID":null},{"CourseID":9007199254740,"FacilityID":"5","CourseName":"Far"}]})")
        << QStringList({"9007199254740"}) << false << false;
    // Records are dropped before the list is judged empty, so this ends like an empty list and no
    // blank results screen is pushed.
    QTest::newRow("only records that cannot be opened")
        << TestServer::reply(R"({"Results":[{"CourseName":"Ghost"}]})") << QStringList() << true << false;
    QTest::newRow("not JSON") << TestServer::reply("<html>portal</html>") << QStringList() << false << true;
    QTest::newRow("empty body") << TestServer::reply("") << QStringList() << false << true;
    // Valid JSON is not enough: the outermost value must be an object, otherwise the answer is
    // treated as a lost connection.
    QTest::newRow("JSON but a list") << TestServer::reply("[1,2]") << QStringList() << false << true;
    // The body would list two courses on its own, so here the status alone must turn the answer
    // into a fault.
    QTest::newRow("server error") << TestServer::reply(kTwoCourses, 500) << QStringList() << false << true;
    QTest::newRow("connection dropped") << TestServer::drop() << QStringList() << false << true;
}

void TestCourseSearch::answers()
{
    QFETCH(TestServer::Answer, answer);
    QFETCH(QStringList, shown);
    QFETCH(bool, noMatch);
    QFETCH(bool, noConnection);
    fx->server().script(kPath, answer);
    CourseMain *screen = openSearch();
    screen->i_name()->setText("Cedar");
    screen->searchKeyword(CourseMain::ByName);
    // Waiting for the fixture to be idle suits every row, whether it ends in a new screen, the
    // no-match line or an alert.
    QTRY_VERIFY(fx->idle());
    QVERIFY(!screen->busySpin()->visible());
    QCOMPARE(shownCourseIDs(), shown);
    // An answer without courses leaves Default and CourseMain; one with courses adds the results
    // screen.
    QCOMPARE(fx->stack()->depth(), shown.isEmpty() ? 2 : 3);
    QCOMPARE(screen->ermsg()->visible(), noMatch);
    QCOMPARE(fx->alerts(), noConnection ? QStringList({kNoConnection}) : QStringList());
}

void TestCourseSearch::noMatchLineHiddenAtTheNextSearch()
{
    fx->server().script(kPath, TestServer::reply(R"({"Results":[]})"));
    CourseMain *screen = openSearch();
    screen->searchKeyword(CourseMain::ByName);
    QTRY_VERIFY(screen->ermsg()->visible());
    // The answer is held back for 100 ms, so the check right after the next search sees the screen
    // before any answer has come.
    fx->server().script(kPath, TestServer::reply(kTwoCourses, 200, 100));
    screen->searchKeyword(CourseMain::ByName);
    QVERIFY(!screen->ermsg()->visible());
    QTRY_COMPARE(shownCourseIDs(), QStringList({"3101", "3102"}));
    fx->stack()->pop();
    // Coming back shows the same instance, and the earlier no-match line must not return with it.
    QCOMPARE(fx->top<CourseMain>(), screen);
    QVERIFY(!screen->ermsg()->visible());
}

void TestCourseSearch::favourites_data()
{
    // The alerts column is the whole list expected, so an empty one means that no alert may come
    // up.
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("alerts");
    QTest::newRow("the member's courses")
        << QByteArray(R"({"Results":[{"CourseID":3101,"FacilityID":310,"CourseName":"Home","IsMyHomeCourse":"True"}]})")
        << QStringList({"3101"}) << QStringList();
    QTest::newRow("none") << QByteArray(R"({"Results":[]})") << QStringList()
                          << QStringList({"There were no courses found."});
}

void TestCourseSearch::favourites()
{
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, alerts);
    fx->saveMember();
    fx->server().script(kPath, TestServer::reply(answer));
    CourseMain *screen = openSearch();
    screen->GetFavorites();
    QVERIFY(screen->busySpin()->visible());
    QTRY_VERIFY(fx->idle());
    QCOMPARE(fx->server().requests().size(), 1);
    // The favourites are asked for by the member's id alone, without the clubManagementGroupID
    // that the name and keyword searches send.
    QCOMPARE(fx->server().requests().first().rawQuery,
             QString("isMobile=1&userID=%1").arg(ScreenFixture::MemberID));
    QVERIFY(!screen->busySpin()->visible());
    QCOMPARE(shownCourseIDs(), shown);
    QCOMPARE(fx->alerts(), alerts);
    QVERIFY(!screen->ermsg()->visible()); // the favourites say it in an alert
}

void TestCourseSearch::favouritesWithoutLogin()
{
    // The order matters here: the screen opens with nobody saved and keeps that view, even though
    // a member is saved before the press.
    CourseMain *screen = openSearch();
    // Signing in meanwhile does not change this instance.
    fx->saveMember();
    QVERIFY(!screen->b_favorites()->visible());
    // Called directly although its button is hidden, since the method itself has to refuse without
    // a member.
    screen->GetFavorites();
    QCOMPARE(fx->alerts(), QStringList({"You have not set up your login settings."}));
    QVERIFY(!screen->busySpin()->visible());
    QTest::qWait(20);
    QVERIFY(fx->server().requests().isEmpty());
}

void TestCourseSearch::positionSearch_data()
{
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("longitude");
    // NMEA gives degrees and minutes with a letter for the hemisphere: 39.7684 is 39 degrees
    // 46.104 minutes N. South and west must come out negative, so the logs differ in their
    // hemispheres.
    QTest::newRow("north and west") << logFile("indianapolis.nmea") << "39.7684" << "-86.1581";
    QTest::newRow("south and west") << logFile("buenosaires.nmea") << "-34.6037" << "-58.3816";
    QTest::newRow("south and east") << logFile("sydney.nmea") << "-33.8688" << "151.2093";
}

void TestCourseSearch::positionSearch()
{
    QFETCH(QString, log);
    QFETCH(QString, latitude);
    QFETCH(QString, longitude);
    usePositions(PositionProvider::nmeaLog(log));
    const QByteArray near = R"({"Results":[{"CourseID":3101,"FacilityID":310,"CourseName":"Near","City":"Carmel","State":"IN","Distance":"12.5"}]})";
    fx->server().script(kPath, TestServer::reply(near));
    CourseMain *screen = openSearch();
    screen->GetGPSLocation();
    // isGeo is true while a position is awaited, and has gone back to false by the time the
    // request reaches the server.
    QVERIFY(screen->isGeo());
    QVERIFY(!screen->busySpin()->visible()); // busy only once a position is there
    QVERIFY(fx->server().waitForRequests(1));
    QVERIFY(!screen->isGeo());
    // Coordinates are sent with four decimals and a point, behind a fixed radius of 100. This
    // search sends neither isMobile nor the group id.
    QCOMPARE(fx->server().requests().first().rawQuery,
             QString("radius=100&latitude=%1&longitude=%2").arg(latitude, longitude));
    QTRY_COMPARE(shownCourseIDs(), QStringList({"3101"}));
    QCOMPARE(fx->top<CourseResults>()->CourseList().rows().first().Distance(), QString("12.5"));
    // The screen keeps the position it searched with; rounded to four decimals it must equal what
    // was sent.
    QCOMPARE(QString::number(screen->CurrentLatitude, 'f', 4), latitude);
    QCOMPARE(QString::number(screen->CurrentLongitude, 'f', 4), longitude);
    // The log goes on; updates stopped with the first fix.
    QTest::qWait(200);
    QCOMPARE(fx->server().requests().size(), 1);
    QCOMPARE(fx->stack()->depth(), 3);
}

void TestCourseSearch::positionPressedTwiceSearchesOnce()
{
    fx->server().script(kPath, TestServer::reply(kTwoCourses));
    CourseMain *screen = openSearch();
    screen->GetGPSLocation();
    // The second press comes while the first still waits for its position. The two must end in one
    // request and one results screen, and the wait further down gives a stray second search time
    // to show up.
    screen->GetGPSLocation();
    QTRY_COMPARE(fx->stack()->depth(), 3);
    QTest::qWait(200);
    QCOMPARE(fx->server().requests().size(), 1);
    QCOMPARE(fx->stack()->depth(), 3);
}

namespace {

// A platform service that refuses access when asked for the position.
class RefusingSource : public QGeoPositionInfoSource
{
public:
    using QGeoPositionInfoSource::QGeoPositionInfoSource;
    // These overrides are pure virtual in the base class, so they are needed for the class to be
    // created at all. Only startUpdates does anything.
    void setUpdateInterval(int) override {}
    QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return AccessError; }
    void startUpdates() override
    {
        // The refusal comes from the event loop, after startUpdates has returned, so the caller
        // meets it as a later signal. With the source as the timer's context, the call is dropped
        // if the source is destroyed first.
        QTimer::singleShot(0, this, [this] { emit errorOccurred(AccessError); });
    }
    void stopUpdates() override {}
    void requestUpdate(int) override {}
};

} // namespace

void TestCourseSearch::positionFaults_data()
{
    // Kind 0 takes the provider away, 1 uses the refusing source and 2 plays a log without a fix
    // under a short timeout. Only kind 0 is known at the press, so only there must the alert be up
    // when the call returns.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("atOnce");
    QTest::newRow("no location service") << 0 << true;
    QTest::newRow("access refused") << 1 << false;
    QTest::newRow("no fix in time") << 2 << false;
}

void TestCourseSearch::positionFaults()
{
    QFETCH(int, kind);
    QFETCH(bool, atOnce);
    // A null provider stands for a device without a location service. The log without a fix gets
    // 200 ms instead of the usual 2000, so that its alert comes well inside the wait below.
    if (kind == 0)
        fx->env().device.setPositionProvider(nullptr);
    else if (kind == 1)
        usePositions([](QObject *parent) { return new RefusingSource(parent); });
    else
        usePositions(PositionProvider::nmeaLog(logFile("nofix.nmea")), 200);
    CourseMain *screen = openSearch();
    screen->GetGPSLocation();
    if (atOnce)
        QCOMPARE(fx->alerts(), QStringList({kGpsOff}));
    // The list is compared whole, so a fault reported twice by then would not match.
    QTRY_COMPARE_WITH_TIMEOUT(fx->alerts(), QStringList({kGpsOff}), 2000);
    QVERIFY(!screen->isGeo());
    QVERIFY(!screen->busySpin()->visible());
    QCOMPARE(fx->stack()->depth(), 2);
    // Without a position nothing may be sent, not even a search with empty or zero coordinates.
    QVERIFY(fx->server().requests().isEmpty());

    // The screen stays usable: the other searches still work.
    fx->server().script(kPath, TestServer::reply(kTwoCourses));
    // The field still holds its placeholder, which does not matter here, as the script answers by
    // path and not by term.
    screen->searchKeyword(CourseMain::ByName);
    QTRY_COMPARE(shownCourseIDs(), QStringList({"3101", "3102"}));
}

void TestCourseSearch::onlyTheLatestSearchCounts()
{
    CourseMain *screen = openSearch();
    // The first answer lists course 1 and is held back for 150 ms, so it arrives after that of the
    // second search.
    fx->server().script(kPath, TestServer::reply(R"({"Results":[{"CourseID":1,"FacilityID":1}]})", 200, 150));
    screen->i_name()->setText("first");
    screen->searchKeyword(CourseMain::ByName);
    // The first request must have reached the server before the script is replaced, or it could be
    // given the second answer.
    QVERIFY(fx->server().waitForRequests(1));
    fx->server().script(kPath, TestServer::reply(kTwoCourses));
    screen->i_keyword()->setText("second");
    screen->searchKeyword(CourseMain::ByKeyword);
    QTRY_COMPARE(shownCourseIDs(), QStringList({"3101", "3102"}));
    QTest::qWait(250); // past the first answer
    QCOMPARE(fx->stack()->names(), QStringList({"Default", "CourseMain", "CourseResults"}));
    QCOMPARE(shownCourseIDs(), QStringList({"3101", "3102"}));

    // A position awaited is dropped by a later search too.
    fx->stack()->pop();
    usePositions(PositionProvider::nmeaLog(logFile("indianapolis.nmea")));
    screen->GetGPSLocation();
    screen->searchKeyword(CourseMain::ByKeyword);
    // The wait for a position ends at once with the new search, not when its answer comes.
    QVERIFY(!screen->isGeo());
    QTRY_COMPARE(fx->stack()->depth(), 3);
    QTest::qWait(200);
    // By name, by keyword and by keyword again make three; the dropped position search must add
    // none.
    QCOMPARE(fx->server().requestsTo(kPath).size(), 3);
    QVERIFY(!fx->server().requests().last().hasKey("latitude"));
}

void TestCourseSearch::faultThenSuccessPushesOnce()
{
    // The failed search must leave nothing behind that would push a screen once the next one
    // succeeds.
    fx->server().script(kPath, TestServer::reply("oops", 503));
    CourseMain *screen = openSearch();
    screen->searchKeyword(CourseMain::ByName);
    QTRY_COMPARE(fx->alerts(), QStringList({kNoConnection}));
    fx->server().script(kPath, TestServer::reply(kTwoCourses));
    screen->searchKeyword(CourseMain::ByName);
    QTRY_VERIFY(fx->idle());
    // The names show exactly one CourseResults, where a depth alone would not tell which screen
    // was added.
    QCOMPARE(fx->stack()->names(), QStringList({"Default", "CourseMain", "CourseResults"}));
}

void TestCourseSearch::coveredScreenNeverMovesTheStack()
{
    // The delay of 150 ms leaves time to go home while the search is still out.
    fx->server().script(kPath, TestServer::reply(kTwoCourses, 200, 150));
    CourseMain *screen = openSearch();
    screen->searchKeyword(CourseMain::ByName);
    QVERIFY(fx->server().waitForRequests(1));
    // Home puts a new Default on top and leaves CourseMain in the stack below, so the screen
    // pointer stays valid for the last check.
    fx->app().__NavigationHome_click();
    QCOMPARE(fx->stack()->names(), QStringList({"Default", "CourseMain", "Default"}));
    // Longer than the answer's delay, so the answer has come in by now. It must not push results
    // over the new top screen, yet the spinner still has to be switched off.
    QTest::qWait(200);
    QCOMPARE(fx->stack()->names(), QStringList({"Default", "CourseMain", "Default"}));
    QVERIFY(!screen->busySpin()->visible());
}

void TestCourseSearch::keptWhileCovered()
{
    fx->server().script(kPath, TestServer::reply(kTwoCourses));
    CourseMain *screen = openSearch();
    // The input shown and the typed term are the state that must outlive the results screen; the
    // name field, never touched, keeps its placeholder.
    screen->showKeyword();
    screen->i_keyword()->setText("Aspen lake");
    screen->searchKeyword(CourseMain::ByKeyword);
    QTRY_COMPARE(fx->stack()->depth(), 3);
    fx->stack()->pop();
    QCOMPARE(fx->top<CourseMain>(), screen);
    QVERIFY(screen->KeywordContainer()->visible());
    QVERIFY(!screen->NameContainer()->visible());
    QCOMPARE(screen->i_keyword()->text(), QString("Aspen lake"));
    QCOMPARE(screen->i_name()->text(), QString("Enter Course Name"));
    QTest::qWait(20);
    QCOMPARE(fx->server().requests().size(), 1); // nothing reloaded
}

// Provides the application object whose event loop the timers, the network and the waiting macros
// rely on. The moc output is included after it because the Q_OBJECT class is declared in a source
// file.
QTEST_MAIN(TestCourseSearch)
#include "tst_coursesearch.moc"
