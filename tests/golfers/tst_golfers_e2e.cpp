// Looking golfers up against the development server: the demo members found
// by name and by number in their region, each card the server's, and the way
// on to the golfer's scores and to the calculator with the golfer's handicap.
#include "components/DAO.h"
#include "components/common/Records.h"
#include "views/golfers/GolferDetails.h"
#include "views/golfers/GolferMain.h"
#include "views/golfers/GolferResults.h"
#include "DevServer.h"
#include "TestEnv.h"
#include "V4.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QUrlQuery>
#include <QtTest>

// Drives the app's golfer search against a running development server, once per data row.
// initTestCase() starts the server a single time and keeps its address; init() and cleanup() then
// give each row its own TestEnv. findAndOpen() first asks the server directly for the expected
// card, then takes the app from search to results to card and compares the two. From the card it
// visits the calculator, comes back and goes on to the scores. The steps build on one another, so
// the first failed check ends the row.
class TestGolfersE2E : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { m_env = std::make_unique<TestEnv>(m_base); }
    void cleanup() { m_env.reset(); }

    void findAndOpen_data();
    void findAndOpen();

private:
    QJsonObject memberDetails(const QString &id);

    DevServer m_server;
    QString m_base;
    std::unique_ptr<TestEnv> m_env;
};

void TestGolfersE2E::initTestCase()
{
    QVERIFY2(m_server.start(), "the development server did not come up");
    m_base = m_server.base();
}

// The card as the server gives it, asked for apart from the app.
QJsonObject TestGolfersE2E::memberDetails(const QString &id)
{
    return m_server.list("/golfers/includes/fetch_user_detail.asp", {{"isMobile", "1"}, {"userID", id}},
                         "UserDetail").first().toObject();
}

void TestGolfersE2E::findAndOpen_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("region"); // -1: as the screen opens
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("scores"); // where the scores button leads
    QTest::newRow("the demo member by name, in Indiana") << "US" << "fairbanks" << -1 << "2104001"
                                                         << "GolferScores";
    QTest::newRow("by number, the whole country") << "US" << "2104003" << 51 << "2104003" << "GolferScores";
    QTest::newRow("by number and name") << "US" << "2104001 Fairbanks" << -1 << "2104001" << "GolferScores";
    QTest::newRow("Canadian build, by number, all of Canada") << "CA" << "2104002" << -1 << "2104002"
                                                              << "ScoringHistory";
}

void TestGolfersE2E::findAndOpen()
{
    QFETCH(QString, country);
    QFETCH(QString, text);
    QFETCH(int, region);
    QFETCH(QString, id);
    QFETCH(QString, scores);
    const QJsonObject expected = memberDetails(id);
    // An empty answer would leave expected without values, and the comparisons below could then
    // match empty text with empty text.
    QVERIFY(!expected.value("UserProfileName").toString().isEmpty());

    V4 &app = m_env->app();
    {
        // Both settings are written before app.start(), and the block ends the DAO's life before
        // the app runs.
        DAO dao;
        dao.setUtilityType("AppCountry", country);
        dao.setUtilityType("IsFirstPageLoaded", "1"); // the home screen draws from the database
    }
    app.start();
    app.stack()->push("GolferMain");
    auto *search = qobject_cast<GolferMain *>(app.stack()->current());
    QVERIFY(search);
    // Each country has its own region list. A region of -1 touches neither, while 51 in the
    // whole-country row is an index into the US list.
    if (region >= 0)
        (country == "CA" ? search->RegionCA() : search->RegionUS())->setCurrentIndex(region);
    search->SearchString()->focusIn();
    search->SearchString()->setText(text);
    search->SearchByName();

    // The search is answered over the network, so the results screen is waited for; the cast stays
    // null while another screen is on top.
    QVERIFY(QTest::qWaitFor([&app] { return qobject_cast<GolferResults *>(app.stack()->current()); }, 10000));
    QVERIFY(!search->busySpin()->visible());
    auto *results = qobject_cast<GolferResults *>(app.stack()->current());
    int row = -1;
    for (int i = 0; i < results->results().count(); ++i) {
        if (results->results().at(i)->golfer.IndividualID().toString() == id)
            row = i;
    }
    // row stays -1 when no entry has the id, and the test must stop before that reaches index() or
    // select().
    QVERIFY2(row >= 0, "the golfer is among the results");
    const QModelIndex index = results->resultListModel()->index(row);
    QCOMPARE(index.data(results->resultListModel()->roleNames().key("userProfileName")).toString(),
             expected.value("UserProfileName").toString());
    QCOMPARE(index.data(results->resultListModel()->roleNames().key("userHandicapDisplay")).toString(),
             expected.value("UserHandicapDisplay").toString());

    results->resultListModel()->select(row);
    auto *card = qobject_cast<GolferDetails *>(app.stack()->current());
    QVERIFY(card);
    // The card is on the stack at once, but its details come later, so they are waited for before
    // a label is read.
    QVERIFY(QTest::qWaitFor([card] { return card->Details()->visible(); }, 10000));
    QCOMPARE(card->title(), expected.value("UserProfileName").toString());
    QCOMPARE(card->Name()->text(), expected.value("UserProfileName").toString());
    QCOMPARE(card->HandicapName()->text(), expected.value("UserHandicapTypeName").toString());
    QCOMPARE(card->HandicapNumber()->text(), expected.value("UserHandicapDisplay").toString());
    QCOMPARE(card->ClubName()->text(), expected.value("UserHandicapClubName").toString());
    QCOMPARE(card->RevDate()->text(), expected.value("UserHandicapRevisionDate").toString());

    card->ShowHC();
    QCOMPARE(app.stack()->current()->name(), QString("CourseHandicapCalc"));
    QCOMPARE(app.stack()->current()->record().toMap(),
             QVariantMap({{"Handicap", expected.value("UserHandicapDisplay").toString()}}));
    app.stack()->current()->goBack();
    // This compares pointers: the same card object has to be back on top, which lets card be used
    // again below.
    QCOMPARE(app.stack()->current(), card);

    card->ShowScoreHistory();
    // The target differs by build: GolferScores in the US rows, ScoringHistory in the Canadian
    // one.
    QCOMPARE(app.stack()->current()->name(), scores);
    QCOMPARE(ScoreHistoryContext::fromVariant(app.stack()->current()->record()).IndividualID, QVariant(id));
}

QTEST_MAIN(TestGolfersE2E)
#include "tst_golfers_e2e.moc"
