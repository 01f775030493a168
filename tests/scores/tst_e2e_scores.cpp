// The demo member's handicap history against the development server: History
// opens the recent scores, a hole-by-hole round opens its card, and the
// revision history opens a revision's scores, each with the figures the
// server holds.
#include "components/DAO.h"
#include "components/common/ScreenRegistry.h"
#include "views/Default.h"
#include "views/golfers/GolferRevision.h"
#include "views/golfers/GolferScores.h"
#include "views/scores/ScoreDetails.h"
#include "views/scores/ScoringHistory.h"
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


// Null when another type of screen is on top, so one check on the result proves both that a screen
// opened and which one.
template <typename T>
T *top(V4 &app)
{
    return qobject_cast<T *>(app.stack()->current());
}

// Waits up to ten seconds for a T on top with its spinner hidden, and gives null when that does
// not happen. The top screen is looked up afresh at each poll, because it may change while the
// events run.
template <typename T>
T *settled(V4 &app)
{
    if (!QTest::qWaitFor([&] { return top<T>(app) && !top<T>(app)->busySpin()->visible(); }, 10000))
        return nullptr;
    return top<T>(app);
}

// The server's value in the form the screens show it: the number 5502 and the text "5502" both
// give "5502", and a missing key gives an empty text. toInteger() takes whole numbers only, so a
// number such as 12.4 would come out as "0"; fractions compare correctly only when the server
// sends them as text.
QString text(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isDouble() ? QString::number(v.toInteger()) : v.toString();
}

} // namespace

class TestE2EScores : public QObject
{
    Q_OBJECT

private slots:
    // A failure here makes Qt Test skip the test function, which could do nothing without the
    // server.
    void initTestCase() { QVERIFY2(m_server.start(), "the development server started"); }
    void historyScorecardAndRevision();

private:
    DevServer m_server;
};

void TestE2EScores::historyScorecardAndRevision()
{
    // Declared before the app, so that it is destroyed after it.
    TestEnv env(m_server.base());
    V4 app(env.server(), env.device, ScreenRegistry::app());
    app.init();
    app.start();
    QVERIFY(settled<Default>(app));
    top<Default>(app)->click_MemberSignIn();
    Login *login = top<Login>(app);
    QVERIFY(login);
    login->SubmitLogin(DemoUser, DemoPassword);
    // The app also started on a Default, so the type alone would not prove the sign-in; the depth
    // of three does.
    QVERIFY(QTest::qWaitFor([&] { return app.stack()->depth() == 3 && settled<Default>(app); }, 10000));
    const QString id = QString::number(DAO().readAuthUser().value("IndividualID").toLongLong());

    // History: the scores menu, then the recent scores as the server lists them.
    top<Default>(app)->click_ViewScores(0);
    auto *menu = top<GolferScores>(app);
    QVERIFY(menu);
    menu->click_Recent();
    auto *history = settled<ScoringHistory>(app);
    QVERIFY(history);
    // The same question the screen asked, sent by the test itself, so that the rows can be
    // compared index by index in the server's order.
    const QJsonArray recent = m_server.list("/golfers/includes/fetch_user_scores.asp",
                                            {{"userID", id}, {"isRevision", "0"}, {"HandicapID", ""}}, "Scores");
    QVERIFY(!recent.isEmpty());
    // A reference into the history screen, still read after the card has opened. It holds as long
    // as the history stays on the stack below the card.
    const QList<ScoreRow> &rows = history->resultList().rows();
    QCOMPARE(rows.size(), recent.size());
    int cardRow = -1;
    for (int i = 0; i < rows.size(); ++i) {
        const QJsonObject s = recent.at(i).toObject();
        QCOMPARE(rows.at(i).score().ScoreID, text(s, "ScoreID"));
        QCOMPARE(rows.at(i).UseDate(), text(s, "ScorePlayDate"));
        QCOMPARE(rows.at(i).score().ScoreGrossScore, text(s, "ScoreGrossScore"));
        QCOMPARE(rows.at(i).EditedTag(), text(s, "ScorePreviousID").isEmpty() ? "" : "#");
        QCOMPARE(rows.at(i).Calc(), text(s, "ScoreIsUsedInCalc") == "True" ? "*" : "");
        // The mark depends on the exact text "True"; anything else, a missing flag included,
        // counts as out of the handicap.
        QCOMPARE(rows.at(i).OOS(), text(s, "ScoreIsHandicapScore") == "True" ? "" : "redf");
        if (cardRow < 0 && text(s, "ScoreIsHoleByHole") == "True" && text(s, "ScoreHolesPlayed") == "18")
            cardRow = i;
    }
    QVERIFY2(cardRow >= 0, "the demo member has an 18-hole round posted hole by hole");

    // The round's card: every hole's par and strokes, and the round's total.
    history->resultList().select(cardRow);
    auto *details = settled<ScoreDetails>(app);
    QVERIFY(details);
    QVERIFY(details->s_hbh()->visible());
    const QJsonArray holes = m_server.list("/golf-handicap/includes/fetch_score_hbh.asp",
                                           {{"scoreID", rows.at(cardRow).score().ScoreID}}, "ScoreHBH");
    QCOMPARE(holes.size(), 18);
    int gross = 0;
    for (const QJsonValue &h : holes) {
        const QJsonObject hole = h.toObject();
        // The card is addressed by the hole's own number, not by its position in the answer.
        const int n = text(hole, "HoleNumber").toInt();
        QCOMPARE(details->Holes(n)->control("Par")->text(), text(hole, "Par"));
        QCOMPARE(details->Holes(n)->control("Gross")->text(), text(hole, "Gross"));
        gross += text(hole, "Gross").toInt();
    }
    // Totals(3) must equal the sum the test made from the single holes, while the score field must
    // equal the list's figure, so the card is checked against two sources.
    QCOMPARE(details->Totals(3)->control("Gross")->text(), QString::number(gross));
    QCOMPARE(details->ScoreGrossScore()->text(), rows.at(cardRow).score().ScoreGrossScore);

    // Back to the menu, the revision history, and the scores of the newest revision.
    app.stack()->pop();
    // The first pop left the card, this one leaves the history. The menu stayed on the stack
    // throughout, so the pointer taken earlier must be the screen on top again.
    app.stack()->pop();
    QCOMPARE(top<GolferScores>(app), menu);
    menu->click_Revision();
    auto *revisions = settled<GolferRevision>(app);
    QVERIFY(revisions);
    const QJsonArray held = m_server.list("/golfers/includes/fetch_user_revision.asp",
                                          {{"isMobile", "1"}, {"userID", id}}, "Revisions");
    QVERIFY(!held.isEmpty());
    QCOMPARE(revisions->resultList().count(), held.size());
    // The server lists the newest revision first, so it is row 0 on the screen too.
    const QJsonObject newest = held.first().toObject();
    QCOMPARE(revisions->resultList().at(0)->HandicapValue, text(newest, "HandicapValue"));

    revisions->resultList().select(0);
    auto *revisionScores = settled<ScoringHistory>(app);
    QVERIFY(revisionScores);
    QCOMPARE(revisionScores->l_pagetitle()->text(), QString("Revision: %1 (%2)")
                                                       .arg(text(newest, "EffectiveOn"), text(newest, "HandicapValue")));
    // The same address as for the recent scores; isRevision=1 with the HandicapID asks for the
    // scores behind that one revision.
    const QJsonArray behind = m_server.list(
        "/golfers/includes/fetch_user_scores.asp",
        {{"userID", id}, {"isRevision", "1"}, {"HandicapID", text(newest, "HandicapID")}}, "Scores");
    QVERIFY(!behind.isEmpty());
    QCOMPARE(revisionScores->resultList().count(), behind.size());
    for (int i = 0; i < behind.size(); ++i)
        QCOMPARE(revisionScores->resultList().at(i)->Calc(),
                 text(behind.at(i).toObject(), "ScoreIsUsedInCalc") == "True" ? "*" : "");
    QVERIFY(app.alerts()->popups().isEmpty());
}

QTEST_MAIN(TestE2EScores)
#include "tst_e2e_scores.moc"
