// Course details against the development server: a course found by name is
// opened as the results screen opens it, its facility's telephone is the
// server's, and a course of the association leads into posting a score there
// while one outside it shows the note.
#include "components/common/Records.h"
#include "views/golfcourses/CourseDetails.h"
#include "views/scores/postascore_2.h"
#include "DevServer.h"
#include "TestEnv.h"
#include "V4.h"

#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QUrlQuery>
#include <QtTest>

namespace {

// Takes the place of the telephone application: while a Dialer lives, Qt hands tel URLs to open(),
// which only records them in urls, so a test can see what would have been dialled.
class Dialer : public QObject
{
    Q_OBJECT

public:
    // The handler is found by slot name, so open has to remain a public slot that takes a QUrl.
    Dialer() { QDesktopServices::setUrlHandler("tel", this, "open"); }
    // The registration is process-wide, so it has to end with this object; otherwise a later tel
    // URL would still be directed at it.
    ~Dialer() override { QDesktopServices::unsetUrlHandler("tel"); }
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

} // namespace

class TestCourseDetailsE2E : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs this before each data row, so both rows get a new environment on the address
    // that initTestCase() stored.
    void init() { m_env = std::make_unique<TestEnv>(m_base); }
    void cleanup() { m_env.reset(); }

    void openFoundCourse_data();
    void openFoundCourse();

private:
    QJsonObject get(const QString &path, const QList<QPair<QString, QString>> &query);

    DevServer m_server;
    QString m_base;
    std::unique_ptr<TestEnv> m_env;
};

void TestCourseDetailsE2E::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, so none of them runs against a server
    // that is not up.
    QVERIFY2(m_server.start(), "the development server did not come up");
    m_base = m_server.base();
}

QJsonObject TestCourseDetailsE2E::get(const QString &path, const QList<QPair<QString, QString>> &query)
{
    return m_server.get(path, query);
}

void TestCourseDetailsE2E::openFoundCourse_data()
{
    QTest::addColumn<QString>("status"); // the course's status in the search
    QTest::newRow("a course of the association") << "1";
    QTest::newRow("a course outside it") << "2";
}

void TestCourseDetailsE2E::openFoundCourse()
{
    QFETCH(QString, status);
    // The search the member ran: the first course of that status.
    const QJsonArray found = get("/golf-course/includes/fetch_course_search.asp",
                                 {{"isMobile", "1"}, {"name", "Aspen"}, {"clubManagementGroupID", "142"}})
                                 .value("Results").toArray();
    QJsonObject row;
    for (const QJsonValue &r : found) {
        // toString() gives an empty text for a JSON number, so a row matches only if the server
        // writes its status as text.
        if (r.toObject().value("CourseStatusTypeID").toString() == status) {
            row = r.toObject();
            break;
        }
    }
    // With no row of that status the loop leaves row empty, and the test stops here instead of
    // opening a course with ID 0.
    QVERIFY2(!row.isEmpty(), "the demo association has such a course");
    // The IDs arrive as JSON numbers. They are turned into text because the record pushed below,
    // and the score context compared at the end, hold texts.
    const QString courseID = QString::number(row.value("CourseID").toInteger());
    const QString facilityID = QString::number(row.value("FacilityID").toInteger());
    // An empty FacilityDetail gives an undefined first element and so an empty object, which the
    // next check turns into a failure.
    const QJsonObject facility = get("/golf-course/includes/fetch_course_detail.asp",
                                     {{"isMobile", "1"}, {"facilityID", facilityID}})
                                     .value("FacilityDetail").toArray().first().toObject();
    // Without this an empty telephone on both sides would satisfy the comparisons further down.
    QVERIFY(!facility.value("FacilityPhone").toString().isEmpty());

    V4 &app = m_env->app();
    app.start();
    app.stack()->push("CourseDetails", CourseDetailsRecord{courseID, facilityID, status}.toVariant());
    auto *details = qobject_cast<CourseDetails *>(app.stack()->current());
    QVERIFY(details);
    // The details are fetched after the push, so the group is awaited for up to 10 seconds; the
    // texts below can be compared only once it shows.
    QVERIFY(QTest::qWaitFor([details] { return details->CourseDetailsGroup()->visible(); }, 10000));
    QVERIFY(!details->busySpin()->visible());
    QCOMPARE(details->FacilityName()->text(), row.value("CourseName").toString());
    QCOMPARE(details->FacilityAddress()->text(), facility.value("FacilityAddress").toString());
    QCOMPARE(details->FacilityPhone()->text(), facility.value("FacilityPhone").toString());

    // The handler has to be in place before call(), or the URL would go to the platform.
    Dialer dialer;
    details->call();
    QCOMPARE(dialer.urls.size(), 1);
    // For a tel URL the path is what follows the scheme, so this compares the bare number with the
    // server's.
    QCOMPARE(dialer.urls.first().path(), facility.value("FacilityPhone").toString());

    // The build is the association's: only its own courses take a score.
    QCOMPARE(details->TmpButton()->visible(), status == "1");
    QCOMPARE(details->g_nonassociation()->visible(), status != "1");
    // The method is called directly, so with status 2 it runs although the button is hidden. The
    // screen itself has to decline, which the else branch checks by finding the details still on
    // top.
    details->click_PostAScore();
    if (status == "1") {
        auto *holes = qobject_cast<postascore_2 *>(app.stack()->current());
        QVERIFY(holes);
        QCOMPARE(holes->context().CourseID, courseID);
        QCOMPARE(holes->context().CourseName, row.value("CourseName").toString());
    } else {
        QCOMPARE(app.stack()->current(), details);
    }
}

QTEST_MAIN(TestCourseDetailsE2E)
#include "tst_coursedetails_e2e.moc"
