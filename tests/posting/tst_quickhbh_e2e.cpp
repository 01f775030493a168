// Posting against the development server, as the demo member does it: sign
// in, Post a Home Score, holes played, a tee, then a quick 18-hole round and a
// hole-by-hole back nine; each opens its details and heads the recent scores
// the server keeps, exactly once.
#include "components/DAO.h"
#include "components/common/ScreenRegistry.h"
#include "views/Default.h"
#include "views/scores/ScoreDetails.h"
#include "views/scores/postascore_2.h"
#include "views/scores/postascore_3.h"
#include "views/scores/postascore_hbh.h"
#include "views/scores/postascore_quick.h"
#include "views/xtra/Login.h"
#include "DevServer.h"
#include "TestEnv.h"
#include "V4.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QProcess>
#include <QUrlQuery>
#include <QtTest>

namespace {

const QString DemoUser = QStringLiteral("demo@fairlink.example");
const QString DemoPassword = QStringLiteral("fairway-demo");
const QString PostPath = QStringLiteral("/golf-handicap/includes/update_score.asp");


// Waits up to 10 seconds for a T to be the top screen with its busy indicator off, and returns it.
// A null result covers both a different screen on top and one that is still busy, so callers check
// it before use.
template <typename T>
T *settled(V4 &app)
{
    // Looked up afresh on each poll, because the current screen can change while the wait runs;
    // the cast gives null as long as some other type is on top.
    auto top = [&app] { return qobject_cast<T *>(app.stack()->current()); };
    if (!QTest::qWaitFor([&] { return top() && !top()->busySpin()->visible(); }, 10000))
        return nullptr;
    return top();
}

// Brings a JSON number and a JSON string to the same text, so 9001 and "9001" compare equal. A
// missing field gives an empty string, and a number with a fraction gives "0".
QString text(const QJsonValue &v)
{
    return v.isDouble() ? QString::number(v.toInteger()) : v.toString();
}

} // namespace

class TestPostingE2E : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void quickEighteenThenHoleByHoleBackNine();

private:
    // From the home screen: Post a Home Score, the holes, the first tee.
    template <typename Form>
    Form *openForm(void (postascore_2::*holes)());
    QJsonObject newestScore();

    // The environment is built on this server's address and the application on the environment, so
    // the three are declared in that order and taken down in reverse.
    DevServer m_server;
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<V4> m_app;
    QString m_id;
};

void TestPostingE2E::initTestCase()
{
    QVERIFY2(m_server.start(), "the development server started");
    m_env = std::make_unique<TestEnv>(m_server.base());
    m_app = std::make_unique<V4>(m_env->server(), m_env->device, ScreenRegistry::app());
    m_app->init();
    m_app->start();
    QVERIFY(settled<Default>(*m_app));
    settled<Default>(*m_app)->click_MemberSignIn();
    Login *login = qobject_cast<Login *>(m_app->stack()->current());
    QVERIFY(login);
    login->SubmitLogin(DemoUser, DemoPassword);
    // The depth is tested first because settled() waits up to 10 seconds itself and would stall
    // this poll while Login is still on top.
    QVERIFY(QTest::qWaitFor([&] { return m_app->stack()->depth() == 3 && settled<Default>(*m_app); }, 10000));
    m_id = QString::number(DAO().readAuthUser().value("IndividualID").toLongLong());
    // A missing or unreadable IndividualID converts to 0, so "0" means that the sign-in saved no
    // member.
    QVERIFY(m_id != "0");
}

void TestPostingE2E::cleanupTestCase()
{
    m_app.reset();
    m_env.reset();
}

// Gives null at the first step that does not come up, since QVERIFY cannot be used in a function
// that returns a value. Form has to match the DefaultScorePostType set beforehand, or the last
// wait runs out.
template <typename Form>
Form *TestPostingE2E::openForm(void (postascore_2::*holes)())
{
    m_app->__NavigationHome_click();
    Default *home = settled<Default>(*m_app);
    if (!home || !home->l_postascore()->visible())
        return nullptr;
    home->click_PostScoreMyCourse();
    // Read without a wait: the holes screen has to be current as soon as the click returns.
    auto *holesPlayed = qobject_cast<postascore_2 *>(m_app->stack()->current());
    if (!holesPlayed)
        return nullptr;
    (holesPlayed->*holes)();
    postascore_3 *tees = settled<postascore_3>(*m_app);
    if (!tees || tees->TeeList().rows().isEmpty())
        return nullptr;
    tees->TeeListModel()->select(0);
    return settled<Form>(*m_app);
}

QJsonObject TestPostingE2E::newestScore()
{
    const QJsonArray recent = m_server.list("/golfers/includes/fetch_user_scores.asp",
                                            {{"userID", m_id}, {"isRevision", "0"}, {"HandicapID", ""}}, "Scores");
    // With no scores the empty object makes the caller's comparison fail on empty text.
    return recent.isEmpty() ? QJsonObject() : recent.first().toObject();
}

void TestPostingE2E::quickEighteenThenHoleByHoleBackNine()
{
    DAO().setUtilityType("DefaultScorePostType", "2");
    // Counted from here, so each round must add exactly one request: +1 after the quick post, +2
    // after the hole-by-hole one.
    const int postsBefore = m_server.requestsTo(PostPath);

    // A quick 18-hole round, played with a member, yesterday.
    auto *quick = openForm<postascore_quick>(&postascore_2::click_18Holes);
    QVERIFY(quick);
    // The form can be settled before posting is enabled, so the button gets a wait of its own.
    QVERIFY(QTest::qWaitFor([quick] { return quick->b_post()->enabled(); }, 10000));
    quick->setDatePlayed(QDate::currentDate().addDays(-1));
    quick->GrossScore()->focusIn();
    quick->GrossScore()->setText("88");
    quick->PlayedWMemberSwitch()->setChecked(true);
    quick->Step5();
    ScoreDetails *details = settled<ScoreDetails>(*m_app);
    QVERIFY(details);
    const QVariantMap record = details->record().toMap();
    QCOMPARE(record.value("ScoreIsNew"), QVariant("1"));
    QCOMPARE(record.value("ScoreGrossScore"), QVariant("88"));
    QCOMPARE(m_server.requestsTo(PostPath), postsBefore + 1);
    QJsonObject newest = newestScore();
    QCOMPARE(text(newest.value("ScoreID")), record.value("ScoreID").toString());
    QCOMPARE(text(newest.value("ScoreGrossScore")), QString("88"));

    // A hole-by-hole back nine: one over on the 10th, one under on the 18th.
    DAO().setUtilityType("DefaultScorePostType", "1");
    auto *hbh = openForm<postascore_hbh>(&postascore_2::click_Back9);
    QVERIFY(hbh);
    QVERIFY(QTest::qWaitFor([hbh] { return hbh->b_post()->enabled(); }, 10000));
    QVERIFY(!hbh->HBH_HoleGroup(9)->visible());
    // One over and one under cancel out: a total of 36 would go to 37 and back to 36. The same
    // text is later expected as the posted gross score.
    const QString parTotal = hbh->TScore()->text();
    hbh->updateHoleScore(10, 1);
    hbh->updateHoleScore(18, -1);
    QCOMPARE(hbh->TScore()->text(), parTotal);
    // The unchanged total cannot show that single holes were recorded, so the 10th is kept here,
    // before posting, to compare with the server's card.
    const QString tenth = hbh->HBH_HoleGroup(10)->control("Score")->text();
    hbh->Step5();
    details = settled<ScoreDetails>(*m_app);
    QVERIFY(details);
    const QVariantMap card = details->record().toMap();
    QCOMPARE(card.value("ScoreIsHoleByHole"), QVariant("True"));
    QCOMPARE(card.value("ScoreGrossScore").toString(), parTotal);
    QCOMPARE(m_server.requestsTo(PostPath), postsBefore + 2);
    newest = newestScore();
    QCOMPARE(text(newest.value("ScoreID")), card.value("ScoreID").toString());

    // The card the server keeps: holes 10 to 18, the 10th as entered.
    const QJsonArray holes = m_server.list("/golf-handicap/includes/fetch_score_hbh.asp",
                                           {{"scoreID", card.value("ScoreID").toString()}}, "ScoreHBH");
    QCOMPARE(holes.size(), 9);
    QCOMPARE(text(holes.first().toObject().value("HoleNumber")), QString("10"));
    QCOMPARE(text(holes.first().toObject().value("Gross")), tenth);
}

QTEST_MAIN(TestPostingE2E)
#include "tst_quickhbh_e2e.moc"
