// The hole-by-hole posting form against the scripted server: the scorecard
// and the rows it gives, the steps up and down, the post with every hole
// played, and the answers.
#include "views/scores/postascore_hbh.h"
#include "PostingFormFixture.h"

#include <QtTest>

using namespace PostingForms;

namespace {

// Checks the hole-by-hole form from the scorecard request to the answer of the post, with a
// scripted server in place of the real one. A test scripts the answers it needs, calls open(),
// waits for rowsBuilt(), taps through updateHoleScore() and Step5(), and then reads the labels,
// the alerts and the requests the server received. The scorecards and the expected values both
// come from kPars and distanceOf(), so a change there moves both sides, but not the totals written
// out in the tests. Those rest on pars that add up to 36 on either nine and 72 in all.
const QList<int> kPars{4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 5, 4, 4, 4, 3, 5, 4};

// Gives 310 for hole 1 up to 480 for hole 18. No two holes share a distance, so rows that got
// mixed up show here even where their pars are equal.
int distanceOf(int hole)
{
    return 300 + 10 * hole;
}

// A scorecard of count holes, each value as a text (as the server sends
// them) or as a number.
QByteArray scorecard(int count = 18, bool asNumbers = false)
{
    // count may be at most 18, the length of kPars. asNumbers changes the par and the yardage; the
    // hole number and the handicap stay texts either way.
    QJsonArray holes;
    for (int hole = 1; hole <= count; ++hole) {
        const int par = kPars.at(hole - 1);
        holes.append(QJsonObject{
            {"HoleNumber", QString::number(hole)},
            {"HolePar", asNumbers ? QJsonValue(par) : QJsonValue(QString::number(par))},
            {"HoleYardage", asNumbers ? QJsonValue(distanceOf(hole)) : QJsonValue(QString::number(distanceOf(hole)))},
            {"HoleHandicap", QString::number(hole)},
        });
    }
    return QJsonDocument(QJsonObject{{"Holes", holes}}).toJson(QJsonDocument::Compact);
}

// The same card with one member of one hole replaced (a null value removes it).
QByteArray scorecardWith(int hole, const QString &key, const QJsonValue &value)
{
    QJsonObject card = QJsonDocument::fromJson(scorecard()).object();
    QJsonArray holes = card.value("Holes").toArray();
    QJsonObject entry = holes.at(hole - 1).toObject();
    if (value.isNull())
        entry.remove(key);
    else
        entry.insert(key, value);
    // Qt's JSON containers are values, so entry and holes are copies: the changed hole has to go
    // back into the array and the array back into the card, or the edit is lost.
    holes.replace(hole - 1, entry);
    card.insert("Holes", holes);
    return QJsonDocument(card).toJson(QJsonDocument::Compact);
}

// First and last hole of a hole type, both included. Type "4" has no branch of its own: whatever
// is not "2" or "3" gets all 18 holes.
QPair<int, int> playedRange(const QString &holeType)
{
    if (holeType == "2")
        return {1, 9};
    if (holeType == "3")
        return {10, 18};
    return {1, 18};
}

} // namespace

class TestHbhPost : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rowsForTheHolesPlayed_data();
    void rowsForTheHolesPlayed();
    void postWaitsForTheRows();
    void postWaitsForTheSignInToo();
    void rowsInFrench();
    void builtAfreshWhenUncovered();
    void steps_data();
    void steps();
    void postCarriesEveryHolePlayed_data();
    void postCarriesEveryHolePlayed();
    void postQuery();
    void unusableScorecard_data();
    void unusableScorecard();
    void scorecardFault();
    void recordedRoundOpensItsDetails();
    void refusalKeepsEveryScore();
    void lostAnswerIsSentOnce();

private:
    postascore_hbh *open(const QString &holeType, const TestServer::Answer &card, bool withToken = true);
    static QString score(postascore_hbh *form, int hole)
    {
        return form->HBH_HoleGroup(hole)->control("Score")->text();
    }

    // Made anew for each data row, so the counts of requests and alerts that the tests compare
    // start from nothing. A form pointer from open() must not outlive it.
    std::unique_ptr<ScreenFixture> fx;
};

void TestHbhPost::init()
{
    fx = std::make_unique<ScreenFixture>();
}

void TestHbhPost::cleanup()
{
    fx.reset();
}

postascore_hbh *TestHbhPost::open(const QString &holeType, const TestServer::Answer &card, bool withToken)
{
    // The card is scripted before the push because opening the form is what asks for it. open()
    // does not wait for the answer, so callers have to wait for the rows before they touch them.
    // Without a token the form must sign in before it can post.
    fx->server().script(ScorecardPath, card);
    saveMember(*fx, withToken);
    fx->app().start();
    fx->stack()->push(QStringLiteral("postascore_hbh"), context(holeType, QStringLiteral("1")).toVariant());
    return fx->top<postascore_hbh>();
}

void TestHbhPost::rowsForTheHolesPlayed_data()
{
    QTest::addColumn<QString>("holeType");
    QTest::addColumn<bool>("asNumbers");
    QTest::newRow("18 holes") << "4" << false;
    QTest::newRow("front nine") << "2" << false;
    QTest::newRow("back nine") << "3" << false;
    QTest::newRow("18 holes, values as numbers") << "4" << true;
}

void TestHbhPost::rowsForTheHolesPlayed()
{
    QFETCH(QString, holeType);
    QFETCH(bool, asNumbers);
    // Starts from the other value, so that the "1" found further down can only have been written
    // by opening this form.
    fx->setSetting("DefaultScorePostType", "2");
    postascore_hbh *form = open(holeType, TestServer::reply(scorecard(18, asNumbers)));
    QTRY_VERIFY(form->rowsBuilt());
    QCOMPARE(fx->server().requestsTo(ScorecardPath).size(), 1);
    QCOMPARE(fx->server().requestsTo(ScorecardPath).constFirst().rawQuery, QString("scorecardID=5512"));
    QCOMPARE(fx->setting("DefaultScorePostType"), QString("1"));
    // The tournament group belongs to full rounds and is hidden for either nine.
    QCOMPARE(form->g_Tournament()->visible(), holeType == "4");
    QVERIFY(!form->busySpin()->visible());
    QVERIFY(form->b_post()->enabled());

    const auto [first, last] = playedRange(holeType);
    int pars = 0;
    int distances = 0;
    for (int hole = 1; hole <= 18; ++hole) {
        ControlGroup *row = form->HBH_HoleGroup(hole);
        // All 18 rows exist whatever was played. With the front nine, the row of hole 12 is hidden
        // and has score 0 and distance 0, yet still shows its par of 5.
        const bool played = hole >= first && hole <= last;
        QCOMPARE(row->visible(), played);
        QCOMPARE(row->control("Hole")->text(), QString("Hole %1").arg(hole));
        QCOMPARE(row->control("Par")->text(), QString::number(kPars.at(hole - 1)));
        QCOMPARE(row->control("Score")->text(), played ? QString::number(kPars.at(hole - 1)) : QString("0"));
        QCOMPARE(row->control("Dist")->text(), played ? QString::number(distanceOf(hole)) : QString("0"));
        // A score nobody has tapped carries no style, although it equals par; a tapped score that
        // is back at par is "bluef" in steps().
        QCOMPARE(row->control("Score")->styleName(), QString());
        if (played) {
            pars += kPars.at(hole - 1);
            distances += distanceOf(hole);
        }
    }
    // For 18 holes this is par 72 and distance 7110; for the front nine 36 and 3150, for the back
    // nine 36 and 3960.
    QCOMPARE(form->TScore()->text(), QString::number(pars));
    QCOMPARE(form->TDist()->text(), QString::number(distances));
    // The marker %2 stands twice and one arg() fills both, since an untouched score is the par:
    // "Hole 1, par 4, score 4".
    QCOMPARE(form->HBH_HoleGroup(first)->control("Summary")->text(),
             QString("Hole %1, par %2, score %2").arg(first).arg(kPars.at(first - 1)));
}

void TestHbhPost::postWaitsForTheRows()
{
    postascore_hbh *form = open("4", TestServer::hold());
    QVERIFY(fx->server().waitForRequests(1));
    QVERIFY(form->busySpin()->visible());
    QVERIFY(!form->rowsBuilt());
    QVERIFY(!form->b_post()->enabled());
    // Called directly, past the disabled button, so the form itself has to ignore both calls while
    // it has no rows.
    form->Step5();
    form->updateHoleScore(1, 1);
    // Gives a wrongly sent post time to reach the server; without the pause the check below could
    // pass too early.
    QTest::qWait(50);
    QVERIFY(fx->server().requestsTo(PostPath).isEmpty());
    QCOMPARE(score(form, 1), QString());
}

void TestHbhPost::postWaitsForTheSignInToo()
{
    // No token yet: the scorecard comes first, the sign-in later; each answer
    // goes to the step that asked for it.
    fx->server().script(ScreenFixture::SignInPath, TestServer::reply(ScreenFixture::signedIn(), 200, 300));
    fx->server().script(ScreenFixture::DetailsPath, TestServer::reply(ScreenFixture::details()));
    fx->server().script(ScreenFixture::CoursesPath, TestServer::reply(R"({"Results":[]})"));
    fx->server().script(PostPath, TestServer::hold());
    postascore_hbh *form = open("2", TestServer::reply(scorecard()), false);
    QTRY_VERIFY(form->rowsBuilt());
    QVERIFY(!form->b_post()->enabled());
    form->Step5();
    QTRY_VERIFY(form->b_post()->enabled());
    // The first Step5() came while the button was disabled. It must not be remembered and sent
    // once the sign-in is through; only the second call posts.
    QVERIFY(fx->server().requestsTo(PostPath).isEmpty());
    QCOMPARE(form->TScore()->text(), QString("36"));

    form->Step5();
    QTRY_COMPARE(fx->server().requestsTo(PostPath).size(), 1);
    // The token is the one from the sign-in answer, not StoredToken, which this member was saved
    // without. Signing in must not fetch the scorecard a second time either.
    QCOMPARE(fx->server().requestsTo(PostPath).constFirst().value("authToken"), QString("tok-123"));
    QCOMPARE(fx->server().requestsTo(ScorecardPath).size(), 1);
}

void TestHbhPost::rowsInFrench()
{
    fx->setSetting("DefaultLanguage", "fr");
    // The language and the words are stored before open(), so they are in place when the rows are
    // built. The summary uses "par" and "score" in small letters as its keys.
    fx->setTranslation("Hole", "Trou");
    fx->setTranslation("par", "normale");
    fx->setTranslation("score", "pointage");
    fx->setTranslation("Up", "Plus");
    postascore_hbh *form = open("4", TestServer::reply(scorecard()));
    QTRY_VERIFY(form->rowsBuilt());
    ControlGroup *seventh = form->HBH_HoleGroup(7);
    QCOMPARE(seventh->control("Hole")->text(), QString("Trou 7"));
    QCOMPARE(seventh->control("Up")->text(), QString("Plus"));
    // Hole 7 is a par 3, so one step up gives 4, and the summary has to follow the step and not
    // keep the text it was built with.
    form->updateHoleScore(7, 1);
    QCOMPARE(seventh->control("Summary")->text(), QString("Trou 7, normale 3, pointage 4"));
}

void TestHbhPost::builtAfreshWhenUncovered()
{
    postascore_hbh *form = open("4", TestServer::reply(scorecard()));
    QTRY_VERIFY(form->rowsBuilt());
    form->updateHoleScore(1, 1);
    QCOMPARE(score(form, 1), QString("5"));

    fx->stack()->push(QStringLiteral("Settings"));
    fx->stack()->pop();
    // The form has to be looked up again, because uncovering builds a new one. It asks for the
    // scorecard a second time and starts from par, so the 5 entered on hole 1 is gone.
    form = fx->top<postascore_hbh>();
    QVERIFY(form);
    QTRY_VERIFY(form->rowsBuilt());
    QCOMPARE(fx->server().requestsTo(ScorecardPath).size(), 2);
    QCOMPARE(score(form, 1), QString("4"));
    QCOMPARE(form->TScore()->text(), QString("72"));
}

void TestHbhPost::steps_data()
{
    QTest::addColumn<QString>("holeType");
    QTest::addColumn<int>("hole");
    QTest::addColumn<QList<int>>("taps"); // +1 Up, -1 Down, 0 the score itself
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("total");
    QTest::newRow("Up on a par 4") << "4" << 1 << QList<int>{1} << "5" << "redf" << "73";
    QTest::newRow("Down twice from par") << "4" << 1 << QList<int>{-1, -1} << "2" << "greenf" << "70";
    // A tap of 0 resets and does not add: 4 goes to 5, to 6 and back to 4, and the total returns
    // to 72.
    QTest::newRow("the score puts it back to par") << "4" << 1 << QList<int>{1, 1, 0} << "4" << "bluef" << "72";
    QTest::newRow("Up then Down is par again") << "4" << 3 << QList<int>{1, -1} << "3" << "bluef" << "72";
    // Four steps down from par 3 give 2, 1, 1, 1. The total falls by the two strokes really taken
    // off, from 72 to 70, not by four.
    QTest::newRow("never below 1") << "4" << 3 << QList<int>{-1, -1, -1, -1} << "1" << "greenf" << "70";
    // The parentheses make a list of twelve ones; braces would make the two taps 12 and 1. Hole 4
    // is a par 5, so 5 + 12 = 17 and 72 + 12 = 84.
    QTest::newRow("no upper bound") << "4" << 4 << QList<int>(12, 1) << "17" << "redf" << "84";
    QTest::newRow("a back-nine hole") << "3" << 12 << QList<int>{1} << "6" << "redf" << "37";
    // Hole 2 is outside the back nine, so its taps change neither the score nor the style, and the
    // total stays at 36.
    QTest::newRow("a hole not played stays 0") << "3" << 2 << QList<int>{1, 1} << "0" << "" << "36";
}

void TestHbhPost::steps()
{
    QFETCH(QString, holeType);
    QFETCH(int, hole);
    QFETCH(QList<int>, taps);
    QFETCH(QString, score);
    QFETCH(QString, style);
    QFETCH(QString, total);
    postascore_hbh *form = open(holeType, TestServer::reply(scorecard()));
    QTRY_VERIFY(form->rowsBuilt());
    // Read before the taps, since steps may change the score total but not the distance.
    const QString distanceTotal = form->TDist()->text();
    for (int step : taps)
        form->updateHoleScore(hole, step);
    // The fetched column score hides the helper of the same name, so the helper needs this->.
    QCOMPARE(this->score(form, hole), score);
    QCOMPARE(form->HBH_HoleGroup(hole)->control("Score")->styleName(), style);
    QCOMPARE(form->TScore()->text(), total);
    QCOMPARE(form->TDist()->text(), distanceTotal);
}

void TestHbhPost::postCarriesEveryHolePlayed_data()
{
    QTest::addColumn<QString>("holeType");
    QTest::newRow("18 holes") << "4";
    QTest::newRow("front nine") << "2";
    QTest::newRow("back nine") << "3";
}

void TestHbhPost::postCarriesEveryHolePlayed()
{
    QFETCH(QString, holeType);
    fx->server().script(PostPath, TestServer::hold());
    postascore_hbh *form = open(holeType, TestServer::reply(scorecard()));
    QTRY_VERIFY(form->rowsBuilt());
    const auto [first, last] = playedRange(holeType);
    // Sets one score apart from its par, so that a post that sends pars as scores is noticed. The
    // gross is then 73 for 18 holes and 37 for either nine.
    form->updateHoleScore(first, 1);

    form->Step5();
    QTRY_COMPARE(fx->server().requestsTo(PostPath).size(), 1);
    const TestServer::Request sent = fx->server().requestsTo(PostPath).constFirst();
    QStringList keys{"flag", "isMobile", "authToken", "scoreID", "scorePlayDate", "scoreCourseID",
                     "scoreTeeBoxScoreCardID", "scoreHolesPlayedID", "scoreGross", "scoreIsHoleByHole",
                     "scoreIsHandicapScore", "scorePlayedWithClubMember", "scorePlayTypeID"};
    int total = 0;
    for (int hole = first; hole <= last; ++hole) {
        keys << QString("score_%1").arg(hole) << QString("par_%1").arg(hole) << QString("dist_%1").arg(hole);
        const int expected = kPars.at(hole - 1) + (hole == first ? 1 : 0);
        total += expected;
        QCOMPARE(sent.value(QString("score_%1").arg(hole)), QString::number(expected));
        QCOMPARE(sent.value(QString("par_%1").arg(hole)), QString::number(kPars.at(hole - 1)));
        QCOMPARE(sent.value(QString("dist_%1").arg(hole)), QString::number(distanceOf(hole)));
    }
    // Compares names and order together, so a key for a hole outside the range fails just as a
    // missing one does.
    QCOMPARE(keysOf(sent), keys);
    QCOMPARE(sent.value("scoreGross"), QString::number(total));
    QCOMPARE(sent.value("scoreIsHoleByHole"), QString("1"));
    QCOMPARE(sent.value("scoreHolesPlayedID"), holeType);
    QCOMPARE(sent.value("scorePlayTypeID"), QString("2"));
}

void TestHbhPost::postQuery()
{
    fx->server().script(PostPath, TestServer::hold());
    postascore_hbh *form = open("2", TestServer::reply(scorecard()));
    QTRY_VERIFY(form->rowsBuilt());
    // Last year keeps 5 March in the past on whatever day the test runs.
    const int year = QDate::currentDate().year() - 1;
    form->setDatePlayed(year, 3, 5);
    form->PlayedWMemberSwitch()->setChecked(true);
    // Hole 9 is a par 5 and goes down to 4, which makes the gross 36 - 1 = 35 and the last part
    // "&score_9=4&par_9=5&dist_9=390".
    form->updateHoleScore(9, -1);

    form->Step5();
    QTRY_COMPARE(fx->server().requestsTo(PostPath).size(), 1);
    QString holes;
    for (int hole = 1; hole <= 9; ++hole)
        holes += QString("&score_%1=%2&par_%1=%3&dist_%1=%4")
                     .arg(hole)
                     .arg(kPars.at(hole - 1) - (hole == 9 ? 1 : 0))
                     .arg(kPars.at(hole - 1))
                     .arg(distanceOf(hole));
    // arg() replaces the lowest-numbered marker, here %1 for the year. The percent codes such as
    // %20 and %2F look like higher markers and survive because there is just one arg() call; a
    // second one would overwrite some of them. The holes are therefore added afterwards with +.
    QCOMPARE(fx->server().requestsTo(PostPath).constFirst().rawQuery,
             QString("flag=1&isMobile=1&authToken=tok%20stored%2B%26%3D&scoreID=0&scorePlayDate=3%2F5%2F%1"
                     "&scoreCourseID=3101&scoreTeeBoxScoreCardID=5512&scoreHolesPlayedID=2&scoreGross=35"
                     "&scoreIsHoleByHole=1&scoreIsHandicapScore=1&scorePlayedWithClubMember=1&scorePlayTypeID=2")
                     .arg(year)
                 + holes);
}

void TestHbhPost::unusableScorecard_data()
{
    QTest::addColumn<QString>("holeType");
    QTest::addColumn<QByteArray>("card");
    QTest::addColumn<bool>("usable");
    QTest::newRow("not JSON") << "4" << QByteArray("<html></html>") << false;
    QTest::newRow("no holes") << "4" << QByteArray("{}") << false;
    QTest::newRow("holes not a list") << "4" << QByteArray(R"({"Holes":{"HolePar":"4"}})") << false;
    QTest::newRow("17 holes for 18") << "4" << scorecard(17) << false;
    // The back nine runs to hole 18, so a card that ends at 17 lacks a played hole, although it
    // has more than nine entries.
    QTest::newRow("17 holes for the back nine") << "3" << scorecard(17) << false;
    QTest::newRow("8 holes for the front nine") << "2" << scorecard(8) << false;
    QTest::newRow("9 holes for the front nine") << "2" << scorecard(9) << true;
    QTest::newRow("a par in words") << "4" << scorecardWith(5, "HolePar", "four") << false;
    QTest::newRow("a par of 0") << "4" << scorecardWith(5, "HolePar", "0") << false;
    QTest::newRow("a par of 4.5") << "4" << scorecardWith(5, "HolePar", 4.5) << false;
    QTest::newRow("no distance") << "4" << scorecardWith(5, "HoleYardage", QJsonValue()) << false;
    QTest::newRow("a distance in words") << "2" << scorecardWith(9, "HoleYardage", "far") << false;
    // The front nine does not use hole 12, so its bad par must not spoil the card.
    QTest::newRow("a bad par on a hole not played") << "2" << scorecardWith(12, "HolePar", "x") << true;
    // Index 13 is hole 14, inside the back nine. The lambda is called on the spot and yields the
    // finished card.
    QTest::newRow("a hole that is not an object") << "3" << [] {
        QJsonObject card = QJsonDocument::fromJson(scorecard()).object();
        QJsonArray holes = card.value("Holes").toArray();
        holes.replace(13, "par 4");
        card.insert("Holes", holes);
        return QJsonDocument(card).toJson(QJsonDocument::Compact);
    }() << false;
}

void TestHbhPost::unusableScorecard()
{
    QFETCH(QString, holeType);
    QFETCH(QByteArray, card);
    QFETCH(bool, usable);
    postascore_hbh *form = open(holeType, TestServer::reply(card));
    // Waits for the spinner and not for the rows, because with an unusable card the rows never
    // come.
    QTRY_VERIFY(!form->busySpin()->visible());
    QCOMPARE(form->rowsBuilt(), usable);
    QCOMPARE(form->b_post()->enabled(), usable);
    if (usable) {
        QVERIFY(fx->alerts().isEmpty());
        return;
    }
    QCOMPARE(fx->alerts(), QStringList({postascore_hbh::MsgScorecardUnusable}));
    QVERIFY(form->l_scorecard()->visible());
    for (int hole = 1; hole <= 18; ++hole)
        QVERIFY(!form->HBH_HoleGroup(hole)->visible());
    form->Step5();
    QTest::qWait(50);
    QVERIFY(fx->server().requestsTo(PostPath).isEmpty());
}

void TestHbhPost::scorecardFault()
{
    postascore_hbh *form = open("4", TestServer::reply("", 500));
    // A failed request has its own message, apart from the one for a card that arrived but cannot
    // be used.
    QTRY_COMPARE(fx->alerts(), QStringList({"No data connection."}));
    QVERIFY(!form->busySpin()->visible());
    QVERIFY(!form->rowsBuilt());
    QVERIFY(!form->b_post()->enabled());
}

void TestHbhPost::recordedRoundOpensItsDetails()
{
    fx->server().script(PostPath, TestServer::reply(recorded()));
    fx->server().script(ScoresPath, TestServer::reply(postedScore("True")));
    fx->scriptSignIn();
    postascore_hbh *form = open("4", TestServer::reply(scorecard()));
    QTRY_VERIFY(form->rowsBuilt());
    form->Step5();
    // opened() gives an empty map until the form has asked for ScoreDetails, and it finds the
    // record whether the screen was pushed or the push was refused.
    QTRY_VERIFY(!opened(*fx, "ScoreDetails").isEmpty());
    const QVariantMap details = opened(*fx, "ScoreDetails");
    QCOMPARE(details.value("ScoreID"), QVariant("9001"));
    QCOMPARE(details.value("ScoreIsNew"), QVariant("1"));
    QCOMPARE(details.value("ScoreIsHoleByHole"), QVariant("True"));
    QCOMPARE(fx->server().requestsTo(PostPath).size(), 1);
    QCOMPARE(fx->server().requestsTo(ScoresPath).constFirst().rawQuery, QString("userID=4711&scoreID=9001"));
}

void TestHbhPost::refusalKeepsEveryScore()
{
    fx->server().script(PostPath, TestServer::reply(R"({"ReturnNumber":0,"ReturnDescription":"Too many strokes."})"));
    postascore_hbh *form = open("4", TestServer::reply(scorecard()));
    QTRY_VERIFY(form->rowsBuilt());
    // One step up and one down on different holes leave the total at 72, so both scores are
    // checked singly as well: 5 on hole 2 and 2 on hole 3.
    form->updateHoleScore(2, 1);
    form->updateHoleScore(3, -1);
    form->Step5();
    QTRY_COMPARE(fx->alerts(), QStringList({"Too many strokes."}));
    QVERIFY(form->b_post()->enabled());
    QVERIFY(!form->busySpin()->visible());
    QCOMPARE(score(form, 2), QString("5"));
    QCOMPARE(score(form, 3), QString("2"));
    QCOMPARE(form->TScore()->text(), QString("72"));
    QCOMPARE(fx->server().requestsTo(ScorecardPath).size(), 1);
}

void TestHbhPost::lostAnswerIsSentOnce()
{
    fx->server().script(PostPath, TestServer::drop());
    postascore_hbh *form = open("3", TestServer::reply(scorecard()));
    QTRY_VERIFY(form->rowsBuilt());
    form->Step5();
    QTRY_COMPARE(fx->alerts(), QStringList({MsgMayBePosted}));
    // Unlike a refusal, a lost answer leaves open whether the score was recorded. The button
    // therefore stays off, the history is offered instead, and another Step5() must not send the
    // round twice.
    QVERIFY(!form->b_post()->enabled());
    QVERIFY(form->b_history()->visible());
    form->Step5();
    QTest::qWait(100);
    QCOMPARE(fx->server().requestsTo(PostPath).size(), 1);
}

QTEST_MAIN(TestHbhPost)
#include "tst_hbhpost.moc"
