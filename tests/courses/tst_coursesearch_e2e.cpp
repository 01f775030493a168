// The course search against the development server: a name, a keyword, the
// position of a recorded drive near Indianapolis and the demo member's own
// courses each find the association's courses, and one found by name opens
// and leads into posting a score there.
#include "components/DAO.h"
#include "components/PositionProvider.h"
#include "views/golfcourses/CourseDetails.h"
#include "views/golfcourses/CourseMain.h"
#include "views/golfcourses/CourseResults.h"
#include "views/scores/postascore_2.h"
#include "DevServer.h"
#include "TestEnv.h"
#include "V4.h"

#include <QtTest>

// Drives the real app, built anew for each test in a TestEnv, against one development server
// process that the whole run shares. Each test reaches the search through openSearch(), starts one
// kind of search on CourseMain and lets waitForResults() run the event loop until CourseResults is
// on top. The rows are then checked for what that search promises, since the server's data decides
// how many there are. The position comes from a recorded log, so the search by position needs no
// receiver.
class TestCourseSearchE2E : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void byNameThenOpenAndPost();
    void byKeyword();
    void aroundThePosition();
    void theMembersCourses();

private:
    CourseMain *openSearch();
    CourseResults *waitForResults();

    DevServer m_server;
    QString m_base;
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<PositionProvider> m_positions;
};

void TestCourseSearchE2E::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, so they don't each run into their own
    // timeouts.
    QVERIFY2(m_server.start(), "the development server did not come up");
    m_base = m_server.base();
}

void TestCourseSearchE2E::init()
{
    m_env = std::make_unique<TestEnv>(m_base);
    // The path hangs on FAIRLINK_SOURCE_DIR; with the variable unset it would begin at /tests.
    m_positions = std::make_unique<PositionProvider>(PositionProvider::nmeaLog(
        qEnvironmentVariable("FAIRLINK_SOURCE_DIR") + "/tests/courses/data/indianapolis.nmea"));
    // Half of the 10 seconds waitForResults() allows, which leaves time for the search itself.
    m_positions->setTimeoutMs(5000);
    m_env->device.setPositionProvider(m_positions.get());
}

void TestCourseSearchE2E::cleanup()
{
    // The device in m_env holds a plain pointer to the provider, so the app side goes first and
    // the provider after it.
    m_env.reset();
    m_positions.reset();
}

CourseMain *TestCourseSearchE2E::openSearch()
{
    V4 &app = m_env->app();
    // Written between app() and start(), so that the flag is already 1 when the app starts.
    DAO().setUtilityType("IsFirstPageLoaded", "1");
    app.start();
    app.stack()->push("CourseMain", 0);
    // Null if some other screen ended up on top of the stack.
    return qobject_cast<CourseMain *>(app.stack()->current());
}

// Polls the name of the top screen for up to 10 seconds while events, and with them the server's
// answer, are handled. A timeout gives null rather than a failed check here, because a QVERIFY in
// a helper would leave only the helper and let the test go on.
CourseResults *TestCourseSearchE2E::waitForResults()
{
    ScreenStack *stack = m_env->app().stack();
    if (!QTest::qWaitFor([stack] { return stack->current()->name() == "CourseResults"; }, 10000))
        return nullptr;
    return qobject_cast<CourseResults *>(stack->current());
}

void TestCourseSearchE2E::byNameThenOpenAndPost()
{
    CourseMain *search = openSearch();
    QVERIFY(search);
    search->showName();
    search->i_name()->setText("Aspen");
    search->searchKeyword(CourseMain::ByName);
    CourseResults *results = waitForResults();
    QVERIFY(results);
    QVERIFY(!search->busySpin()->visible());
    const QList<CourseRow> &rows = results->CourseList().rows();
    QVERIFY(!rows.isEmpty());
    int ours = -1;
    // Every name is checked, while ours keeps the first row with status "1": statuses "2", "1",
    // "1" give ours = 1. It stays -1 if there is none.
    for (int i = 0; i < rows.size(); ++i) {
        QVERIFY2(rows[i].CourseName().contains("Aspen", Qt::CaseInsensitive), qPrintable(rows[i].CourseName()));
        if (ours < 0 && rows[i].CourseStatusTypeID() == "1")
            ours = i;
    }
    QVERIFY2(ours >= 0, "the demo association has an Aspen course of its own");

    results->CourseListModel()->select(ours);
    // The details screen is on the stack as soon as select() returns, but its contents come from
    // the server later, hence the wait for the group before any field is read.
    auto *details = qobject_cast<CourseDetails *>(m_env->app().stack()->current());
    QVERIFY(details);
    QVERIFY(QTest::qWaitFor([details] { return details->CourseDetailsGroup()->visible(); }, 10000));
    QCOMPARE(details->FacilityName()->text(), rows[ours].CourseName());
    QVERIFY(!details->FacilityPhone()->text().isEmpty());
    details->click_PostAScore();
    auto *holes = qobject_cast<postascore_2 *>(m_env->app().stack()->current());
    QVERIFY(holes);
    // The course id must come through two screens unchanged, from the tapped row over the details
    // into the record the score screen is pushed with.
    QCOMPARE(holes->record().toMap().value("CourseID").toString(), rows[ours].CourseID());
}

void TestCourseSearchE2E::byKeyword()
{
    CourseMain *search = openSearch();
    search->i_keyword()->setText("Indianapolis IN");
    search->searchKeyword(CourseMain::ByKeyword);
    CourseResults *results = waitForResults();
    QVERIFY(results);
    // The keyword has only a blank between city and state; place() joins the two with a comma.
    for (const CourseRow &row : results->CourseList().rows())
        QCOMPARE(row.place(), QString("Indianapolis, IN"));
}

void TestCourseSearchE2E::aroundThePosition()
{
    CourseMain *search = openSearch();
    search->GetGPSLocation();
    CourseResults *results = waitForResults();
    QVERIFY(results);
    const QList<CourseRow> &rows = results->CourseList().rows();
    QVERIFY(rows.size() > 3);
    // Nearest first, all within the 100 miles the search asks for.
    double last = 0;
    for (const CourseRow &row : rows) {
        bool ok = false;
        const double miles = row.Distance().toDouble(&ok);
        QVERIFY2(ok, qPrintable(row.Distance()));
        // Equal neighbours are allowed: 2.1, 2.1, 7.5 passes and 2.1, 1.9 fails. As last starts at
        // 0, a negative first distance fails too.
        QVERIFY(miles >= last && miles <= 100);
        last = miles;
    }
    QVERIFY2(rows.first().City() == "Indianapolis" || rows.first().City() == "Carmel", qPrintable(rows.first().City()));
    QCOMPARE(search->CurrentLatitude, 39.7684);
}

void TestCourseSearchE2E::theMembersCourses()
{
    // The demo member saved on this device from an earlier run.
    m_env->app();
    // Has to come before openSearch(), which starts the app and builds the search screen whose
    // favorites button is checked next.
    DAO().upd_AuthUser(2104001, "demo@fairlink.example", "fairway-demo");
    CourseMain *search = openSearch();
    QVERIFY(search->b_favorites()->visible());
    search->GetFavorites();
    CourseResults *results = waitForResults();
    QVERIFY(results);
    const QList<CourseRow> &rows = results->CourseList().rows();
    QCOMPARE(rows.size(), 4);
    int homes = 0;
    // The comparison yields 0 or 1, so homes counts the rows whose flag is exactly the text
    // "True".
    for (const CourseRow &row : rows)
        homes += row.IsMyHomeCourse() == "True";
    QCOMPARE(homes, 1);
}

QTEST_MAIN(TestCourseSearchE2E)
#include "tst_coursesearch_e2e.moc"
