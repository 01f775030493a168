// The quick posting form against the scripted server: what it shows on
// opening, the post it sends, and where each kind of answer leaves the round
// and the member.
#include "views/scores/postascore_quick.h"
#include "PostingFormFixture.h"

#include <QtTest>

using namespace PostingForms;

// Tests one form through its public controls while a scripted server plays the other side. Each
// test first scripts the answers, then opens the form on a saved member, fills it in and calls
// Step5, and finally compares alerts, controls, screen stack and the requests received. The cases
// follow a round through its possible ends: recorded, refused, unknown, recorded but not shown,
// never sent, or left behind by the member. What runs through them is that a round that may have
// been recorded must not be posted twice. The fixture is shared by the helpers and rebuilt for
// every data row.
class TestQuickPost : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opening();
    void earliestDate_data();
    void earliestDate();
    void dateStaysInRange_data();
    void dateStaysInRange();
    void postQuery();
    void untouchedScoreSendsTheHint();
    void switches_data();
    void switches();
    void recordedRoundOpensItsDetails_data();
    void recordedRoundOpensItsDetails();
    void refused_data();
    void refused();
    void outcomeUnknown_data();
    void outcomeUnknown();
    void recordedButNotShown_data();
    void recordedButNotShown();
    void oneTapOneRound();
    void noTokenWaitsForTheSignIn_data();
    void noTokenWaitsForTheSignIn();
    void noSavedMember();
    void serverUnreachable();
    void leavingWhilePosting_data();
    void leavingWhilePosting();
    void leavingWhileTheScoreIsFetched();

private:
    postascore_quick *open(const QString &holeType = QStringLiteral("4"), bool withToken = true);
    void typeScore(postascore_quick *form, const QString &score);

    std::unique_ptr<ScreenFixture> fx;
};

// Qt Test calls this before each row of a data-driven test too, so scripts, alerts, settings and
// received requests never carry over.
void TestQuickPost::init()
{
    fx = std::make_unique<ScreenFixture>();
}

void TestQuickPost::cleanup()
{
    fx.reset();
}

// The member is saved before the app starts, and the form is pushed straight onto the home screen,
// without the course and tee screens. The hole type given here is the one the post sends as
// scoreHolesPlayedID. The result is null if another screen is on top.
postascore_quick *TestQuickPost::open(const QString &holeType, bool withToken)
{
    saveMember(*fx, withToken);
    fx->app().start();
    fx->stack()->push(QStringLiteral("postascore_quick"), context(holeType, QStringLiteral("2")).toVariant());
    return fx->top<postascore_quick>();
}

// Goes through focus as a tap would: focusing clears the hint, so the score replaces it rather
// than joining it.
void TestQuickPost::typeScore(postascore_quick *form, const QString &score)
{
    form->GrossScore()->focusIn();
    form->GrossScore()->setText(score);
    form->GrossScore()->focusOut();
}

void TestQuickPost::opening()
{
    // Starts from the other value, so that the "2" checked below can only come from opening the
    // form.
    fx->setSetting("DefaultScorePostType", "1");
    postascore_quick *form = open();
    QVERIFY(form);
    QCOMPARE(form->title(), QString("Post a Score"));
    QVERIFY(!form->retained());
    QCOMPARE(form->l_coursename()->text(), QString("Cedar Ridge - North"));
    QCOMPARE(form->l_teename()->text(), QString("Blue \u00b7 18 Holes"));
    QCOMPARE(form->l_playedwith()->text(), QString("Played with Member"));
    QCOMPARE(form->l_tournament()->text(), QString("Tournament Score"));
    QCOMPARE(form->b_post()->text(), QString("Post Score"));
    QCOMPARE(form->GrossScore()->text(), QString("Enter ESC Score"));
    QVERIFY(form->GrossScore()->showsPlaceholder());
    QVERIFY(!form->PlayedWMemberSwitch()->checked());
    QVERIFY(!form->TournamentSwitch()->checked());
    QVERIFY(form->g_Tournament()->visible());
    QCOMPARE(form->DatePlayed(), QDate::currentDate());
    QCOMPARE(form->maximumDate(), QDate::currentDate());
    // The range begins on 1 February of last year, whatever today's month is.
    QCOMPARE(form->minimumDate(), QDate(QDate::currentDate().year() - 1, 2, 1));
    QVERIFY(form->b_post()->enabled());
    QVERIFY(!form->busySpin()->visible());
    QVERIFY(!form->l_outcome()->visible());
    QVERIFY(!form->b_history()->visible());
    // The next round defaults to quick posting, whether or not this one is posted.
    QCOMPARE(fx->setting("DefaultScorePostType"), QString("2"));
    // With a token from this run nothing is sent on opening.
    QVERIFY(fx->idle());

    // Leaving without a post must not put the setting back.
    form->goBack();
    QCOMPARE(fx->stack()->names(), QStringList({"Default"}));
    QCOMPARE(fx->setting("DefaultScorePostType"), QString("2"));
}

// The expected date depends on the year alone: all of 2014, from its first day to its last, gives
// 1 February 2013. The leap day shows that the day is not carried over, since 29 February 2015
// does not exist.
void TestQuickPost::earliestDate_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("earliest");
    QTest::newRow("first day of 2014") << QDate(2014, 1, 1) << QDate(2013, 2, 1);
    QTest::newRow("1 February 2014") << QDate(2014, 2, 1) << QDate(2013, 2, 1);
    QTest::newRow("last day of 2014") << QDate(2014, 12, 31) << QDate(2013, 2, 1);
    QTest::newRow("a leap day") << QDate(2016, 2, 29) << QDate(2015, 2, 1);
}

void TestQuickPost::earliestDate()
{
    QFETCH(QDate, today);
    QFETCH(QDate, earliest);
    // Today is passed in, so these rows do not depend on the clock.
    QCOMPARE(PostingForm::GenerateMinDate(today), earliest);
}

// Dates outside the range move to its nearer end instead of being rejected. The rows try both
// ends, one day beyond each, and a date well inside that has to stay as it is.
void TestQuickPost::dateStaysInRange_data()
{
    const QDate today = QDate::currentDate();
    const QDate earliest = PostingForm::GenerateMinDate(today);
    QTest::addColumn<QDate>("asked");
    QTest::addColumn<QDate>("kept");
    QTest::newRow("the earliest date") << earliest << earliest;
    QTest::newRow("the day before it") << earliest.addDays(-1) << earliest;
    QTest::newRow("tomorrow") << today.addDays(1) << today;
    QTest::newRow("next year") << today.addYears(1) << today;
    QTest::newRow("5 March of last year") << QDate(today.year() - 1, 3, 5) << QDate(today.year() - 1, 3, 5);
}

void TestQuickPost::dateStaysInRange()
{
    QFETCH(QDate, asked);
    QFETCH(QDate, kept);
    postascore_quick *form = open();
    // Uses the overload that takes year, month and day as numbers.
    form->setDatePlayed(asked.year(), asked.month(), asked.day());
    QCOMPARE(form->DatePlayed(), kept);
}

void TestQuickPost::postQuery()
{
    // The held request gets no answer, so the form stays in its posting state while it is
    // examined.
    fx->server().script(PostPath, TestServer::hold());
    postascore_quick *form = open();
    // In last year both February and 5 March lie inside the allowed range on any day the test
    // runs.
    const int year = QDate::currentDate().year() - 1;
    // A day past the end of February becomes its last day.
    form->setDatePlayed(year, 2, 31);
    // Asking for 31 February gives the 28th, or the 29th in a leap year.
    QCOMPARE(form->DatePlayed(), QDate(year, 2, QDate(year, 2, 1).daysInMonth()));
    form->setDatePlayed(year, 3, 5);
    typeScore(form, "87");

    form->Step5();
    // The spinner and the disabled button are checked before the request has been seen, so Step5
    // has to set them itself.
    QVERIFY(form->busySpin()->visible());
    QVERIFY(!form->b_post()->enabled());
    QVERIFY(fx->server().waitForRequests(1));
    const TestServer::Request sent = fx->server().requests().constFirst();
    QCOMPARE(sent.path, PostPath);
    // Compares the raw text, which fixes the order of the parameters and their escaping. The
    // slashes of the date become %2F, so 2014 would give 3%2F5%2F2014. arg() fills only the lowest
    // numbered marker, here %1, and so leaves escapes such as %20, %2B and %3D alone. A second
    // arg() call would damage them.
    QCOMPARE(sent.rawQuery, QString("flag=1&isMobile=1&authToken=tok%20stored%2B%26%3D&scoreID=0"
                                    "&scorePlayDate=3%2F5%2F%1&scoreCourseID=3101&scoreTeeBoxScoreCardID=5512"
                                    "&scoreHolesPlayedID=4&scoreGross=87&scoreIsHoleByHole=0"
                                    "&scoreIsHandicapScore=1&scorePlayedWithClubMember=0&scorePlayTypeID=2")
                                .arg(year));
    // Once decoded, the token has to equal the stored one, even though it holds characters that
    // mean something in a query.
    QCOMPARE(sent.value("authToken"), StoredToken);
    QCOMPARE(sent.value("scorePlayDate"), QString("3/5/%1").arg(year));
}

void TestQuickPost::untouchedScoreSendsTheHint()
{
    // Language and translation are set before the form is opened, so its hint appears translated
    // from the start.
    fx->setSetting("DefaultLanguage", "fr");
    fx->setTranslation("Enter ESC Score", "Entrez le score ESC");
    fx->server().script(PostPath, TestServer::hold());
    postascore_quick *form = open();
    QCOMPARE(form->GrossScore()->text(), QString("Entrez le score ESC"));
    // Tapping into the field and out again puts the hint back.
    form->GrossScore()->focusIn();
    // Focus empties the field while the hint is showing.
    QCOMPARE(form->GrossScore()->text(), QString());
    form->GrossScore()->focusOut();

    form->Step5();
    QVERIFY(fx->server().waitForRequests(1));
    // The hint travels as the score, in the member's language. The form does not stop an unfilled
    // score, so refusing it is left to the server.
    QCOMPARE(fx->server().requests().constFirst().value("scoreGross"), QString("Entrez le score ESC"));
}

// The last two columns are the values expected in the query. A tournament round goes out as play
// type "1", any other as "2".
void TestQuickPost::switches_data()
{
    QTest::addColumn<QString>("holeType");
    QTest::addColumn<bool>("withMember");
    QTest::addColumn<bool>("tournament");
    QTest::addColumn<bool>("tournamentShown");
    QTest::addColumn<QString>("playedWithClubMember");
    QTest::addColumn<QString>("playType");
    QTest::newRow("18 holes, both off") << "4" << false << false << true << "0" << "2";
    QTest::newRow("18 holes, both on") << "4" << true << true << true << "1" << "1";
    // Nine-hole rounds hide the tournament switch. A switch that is on but hidden must not count,
    // so the play type stays "2" while the member switch still gives "1".
    QTest::newRow("front nine, tournament set anyway") << "2" << true << true << false << "1" << "2";
    QTest::newRow("back nine, tournament set anyway") << "3" << false << true << false << "0" << "2";
}

void TestQuickPost::switches()
{
    QFETCH(QString, holeType);
    QFETCH(bool, withMember);
    QFETCH(bool, tournament);
    QFETCH(bool, tournamentShown);
    QFETCH(QString, playedWithClubMember);
    QFETCH(QString, playType);
    fx->server().script(PostPath, TestServer::hold());
    postascore_quick *form = open(holeType);
    QCOMPARE(form->g_Tournament()->visible(), tournamentShown);
    form->PlayedWMemberSwitch()->setChecked(withMember);
    // Sets the switch from code, which works even where the member could not see it.
    form->TournamentSwitch()->setChecked(tournament);
    typeScore(form, "41");

    form->Step5();
    QVERIFY(fx->server().waitForRequests(1));
    const TestServer::Request sent = fx->server().requests().constFirst();
    QCOMPARE(sent.value("scoreHolesPlayedID"), holeType);
    QCOMPARE(sent.value("scorePlayedWithClubMember"), playedWithClubMember);
    QCOMPARE(sent.value("scorePlayTypeID"), playType);
    QCOMPARE(sent.value("scoreIsHoleByHole"), QString("0"));
    QCOMPARE(sent.value("scoreIsHandicapScore"), QString("1"));
}

// The server may send its code and id as numbers or as texts, and both have to lead to the same
// details.
void TestQuickPost::recordedRoundOpensItsDetails_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("code and id as numbers") << recorded();
    QTest::newRow("code and id as texts") << QByteArray(R"({"ReturnNumber":"1","ReturnID":"9001"})");
}

// Follows the full path of a recorded round: the post returns an id, the score is fetched by that
// id, and the details open with the fetched fields.
void TestQuickPost::recordedRoundOpensItsDetails()
{
    QFETCH(QByteArray, answer);
    fx->server().script(PostPath, TestServer::reply(answer));
    fx->server().script(ScoresPath, TestServer::reply(postedScore()));
    fx->scriptSignIn();
    postascore_quick *form = open();
    typeScore(form, "87");

    form->Step5();
    // The post and the fetch are both asynchronous, so the test waits for the details screen
    // before it looks at its values.
    QTRY_VERIFY(!opened(*fx, "ScoreDetails").isEmpty());
    const QVariantMap details = opened(*fx, "ScoreDetails");
    // The id arrives as text even when the answer held a number.
    QCOMPARE(details.value("ScoreID"), QVariant("9001"));
    QCOMPARE(details.value("ScoreIsNew"), QVariant("1"));
    QCOMPARE(details.value("ScoreGrossScore"), QVariant("87"));
    QCOMPARE(details.value("ScoreSlope"), QVariant("131"));
    QCOMPARE(details.value("ScoreIsHoleByHole"), QVariant("False"));
    QCOMPARE(details.value("ScoreHolesPlayed"), QVariant("18"));

    QCOMPARE(fx->server().requestsTo(PostPath).size(), 1);
    const auto fetches = fx->server().requestsTo(ScoresPath);
    // One post leads to one fetch, for this member and this score alone.
    QCOMPARE(fetches.size(), 1);
    QCOMPARE(fetches.constFirst().rawQuery, QString("userID=4711&scoreID=9001"));
    // The sign-in renews the token alongside; nothing waits for it.
    QTRY_COMPARE(fx->server().requestsTo(ScreenFixture::SignInPath).size(), 1);
    // The renewal uses the saved member's address. The wait above is needed because this request
    // may arrive after the details have opened.
    QCOMPARE(fx->server().requestsTo(ScreenFixture::SignInPath).constFirst().value("emailAddress"),
             ScreenFixture::MemberUser);
}

// The codes 0, "4" and 2 all count as a refusal. The server's description is shown when there is
// one, otherwise a fixed sentence.
void TestQuickPost::refused_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("message");
    QTest::newRow("with the server's words")
        << QByteArray(R"({"ReturnNumber":0,"ReturnDescription":"A score of 7 over 18 holes cannot be right."})")
        << "A score of 7 over 18 holes cannot be right.";
    QTest::newRow("an expired session, code as a text")
        << QByteArray(R"({"ReturnNumber":"4","ReturnDescription":"Your session has expired."})")
        << "Your session has expired.";
    QTest::newRow("without words") << QByteArray(R"({"ReturnNumber":2})") << "Your score was not posted.";
}

void TestQuickPost::refused()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, message);
    fx->server().script(PostPath, TestServer::reply(answer));
    postascore_quick *form = open();
    // Differs from the default of today, so a form that reset itself would be noticed.
    const QDate date = QDate::currentDate().addDays(-3);
    form->setDatePlayed(date);
    typeScore(form, "7");
    form->PlayedWMemberSwitch()->setChecked(true);
    form->TournamentSwitch()->setChecked(true);

    form->Step5();
    // Waiting for the alert comes first. Once it is up, the spinner and button must already be
    // back.
    QTRY_COMPARE(fx->alerts(), QStringList({message}));
    QVERIFY(!form->busySpin()->visible());
    QVERIFY(form->b_post()->enabled());
    QVERIFY(!form->l_outcome()->visible());
    // What the member entered stays, to correct and post again.
    QCOMPARE(form->DatePlayed(), date);
    QCOMPARE(form->GrossScore()->text(), QString("7"));
    QVERIFY(form->PlayedWMemberSwitch()->checked());
    QVERIFY(form->TournamentSwitch()->checked());
    QCOMPARE(fx->stack()->names(), QStringList({"Default", "postascore_quick"}));

    // A refusal means nothing was recorded, so a second post is allowed and has to go out as a new
    // request.
    form->Step5();
    QVERIFY(fx->server().waitForRequests(2));
    QCOMPARE(fx->server().requestsTo(PostPath).size(), 2);
}

// In each row the request reached the server, but the answer does not say whether the round was
// stored. Valid JSON is not enough: an empty object, a null code and a list are all unclear.
void TestQuickPost::outcomeUnknown_data()
{
    QTest::addColumn<TestServer::Answer>("answer");
    QTest::newRow("not JSON") << TestServer::reply("<html>Sign in to the hotel network</html>");
    QTest::newRow("no result code") << TestServer::reply("{}");
    QTest::newRow("a null result code") << TestServer::reply(R"({"ReturnNumber":null})");
    QTest::newRow("a list") << TestServer::reply("[1]");
    // The body claims success with code 1, yet the status 500 outweighs it.
    QTest::newRow("server error") << TestServer::reply(R"({"ReturnNumber":1})", 500);
    QTest::newRow("the peer closes without answering") << TestServer::drop();
}

void TestQuickPost::outcomeUnknown()
{
    QFETCH(TestServer::Answer, answer);
    fx->server().script(PostPath, answer);
    postascore_quick *form = open();
    typeScore(form, "87");

    form->Step5();
    QTRY_COMPARE(fx->alerts(), QStringList({MsgMayBePosted}));
    QVERIFY(!form->busySpin()->visible());
    // The round may be in: no second post from this form.
    QVERIFY(!form->b_post()->enabled());
    QVERIFY(form->l_outcome()->visible());
    QCOMPARE(form->l_outcome()->text(), MsgMayBePosted);
    QVERIFY(form->b_history()->visible());
    // Called directly, past the disabled button, so Step5 has to refuse by itself.
    form->Step5();
    // Gives an unwanted second request time to arrive, since a count taken at once would pass
    // without proving anything.
    QTest::qWait(100);
    QCOMPARE(fx->server().requestsTo(PostPath).size(), 1);
    // Without a clear result there is no score to fetch.
    QVERIFY(fx->server().requestsTo(ScoresPath).isEmpty());

    // The way to check: the member's recent scores.
    form->click_History();
    // The history opens for the signed-in member, with both flags at 0.
    const QVariantMap history = opened(*fx, "ScoringHistory");
    QCOMPARE(history.value("IndividualID").toInt(), ScreenFixture::MemberID);
    QCOMPARE(history.value("IsRevision").toInt(), 0);
    QCOMPARE(history.value("IsGeneral").toInt(), 0);
}

// The post succeeded in each row, but the details cannot be shown. The last column is the number
// of score fetches expected: 0 when the post's answer gives no usable id, 1 when the id is fine
// and the fetch is what disappoints.
void TestQuickPost::recordedButNotShown_data()
{
    QTest::addColumn<QByteArray>("postAnswer");
    QTest::addColumn<TestServer::Answer>("scoreAnswer");
    QTest::addColumn<int>("fetches");
    const TestServer::Answer fine = TestServer::reply(postedScore());
    QTest::newRow("no id") << QByteArray(R"({"ReturnNumber":1})") << fine << 0;
    // An id of 0 counts as no id, just like a text that is not a number.
    QTest::newRow("id 0") << recorded("0") << fine << 0;
    QTest::newRow("id not a number") << recorded(R"("abc")") << fine << 0;
    QTest::newRow("score fetch fails") << recorded() << TestServer::reply("", 500) << 1;
    QTest::newRow("score fetch not JSON") << recorded() << TestServer::reply("oops") << 1;
    QTest::newRow("no score listed") << recorded() << TestServer::reply(R"({"Scores":[]})") << 1;
    // A score that lacks its own id is not shown, although its other field is there.
    QTest::newRow("score listed without its id") << recorded() << TestServer::reply(R"({"Scores":[{"ScoreGrossScore":"87"}]})") << 1;
}

void TestQuickPost::recordedButNotShown()
{
    QFETCH(QByteArray, postAnswer);
    QFETCH(TestServer::Answer, scoreAnswer);
    QFETCH(int, fetches);
    fx->server().script(PostPath, TestServer::reply(postAnswer));
    fx->server().script(ScoresPath, scoreAnswer);
    fx->scriptSignIn();
    postascore_quick *form = open();
    typeScore(form, "87");

    form->Step5();
    // Told that the round is in, not that the connection failed.
    QTRY_COMPARE(fx->alerts(), QStringList({MsgPostedNotShown}));
    QVERIFY(!form->busySpin()->visible());
    // The round is known to be stored, so this form must not post it again.
    QVERIFY(!form->b_post()->enabled());
    QCOMPARE(form->l_outcome()->text(), MsgPostedNotShown);
    QVERIFY(form->b_history()->visible());
    QVERIFY(opened(*fx, "ScoreDetails").isEmpty());
    // An unusable id must not be sent to the server at all.
    QCOMPARE(fx->server().requestsTo(ScoresPath).size(), fetches);
    QCOMPARE(fx->server().requestsTo(PostPath).size(), 1);
}

// Tries a repeat at two moments: straight after the first call, before the request has been seen,
// and again once the server has it but has not answered. Only one request may result from the
// three calls.
void TestQuickPost::oneTapOneRound()
{
    fx->server().script(PostPath, TestServer::hold());
    postascore_quick *form = open();
    typeScore(form, "87");
    form->Step5();
    form->Step5();
    QVERIFY(fx->server().waitForRequests(1));
    form->Step5();
    QTest::qWait(100);
    QCOMPARE(fx->server().requests().size(), 1);
}

// Covers a form opened with no token, where the sign-in succeeds, is refused, or fails with a
// server error. The message is what a later tap on Post shows when there is still no token.
void TestQuickPost::noTokenWaitsForTheSignIn_data()
{
    QTest::addColumn<QByteArray>("signInAnswer");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("tokenSent"); // empty: no round goes out
    QTest::addColumn<QString>("message");
    QTest::newRow("signed in") << ScreenFixture::signedIn() << 200 << "tok-123" << "";
    QTest::newRow("wrong password") << QByteArray(R"({"ReturnNumber":12124})") << 200 << ""
                                    << "The password you entered is not correct.";
    QTest::newRow("no connection") << QByteArray() << 500 << "" << "There is no data connection.";
}

void TestQuickPost::noTokenWaitsForTheSignIn()
{
    QFETCH(QByteArray, signInAnswer);
    QFETCH(int, status);
    QFETCH(QString, tokenSent);
    QFETCH(QString, message);
    // The delay of 150 milliseconds leaves time to look at the form while the sign-in is still
    // under way.
    fx->server().script(ScreenFixture::SignInPath, TestServer::reply(signInAnswer, status, 150));
    fx->server().script(ScreenFixture::DetailsPath, TestServer::reply(ScreenFixture::details()));
    fx->server().script(ScreenFixture::CoursesPath, TestServer::reply(R"({"Results":[]})"));
    fx->server().script(PostPath, TestServer::hold());
    postascore_quick *form = open("4", false);
    typeScore(form, "87");
    // No round goes out before the sign-in has answered.
    QVERIFY(!form->b_post()->enabled());
    // This early call is dropped, not queued: once the button is enabled, still no post has been
    // sent.
    form->Step5();
    QTRY_VERIFY(form->b_post()->enabled());
    QCOMPARE(fx->server().requestsTo(ScreenFixture::SignInPath).size(), 1);
    QVERIFY(fx->server().requestsTo(PostPath).isEmpty());

    form->Step5();
    // With the new token the post goes out directly, and the sign-in count stays at one.
    if (!tokenSent.isEmpty()) {
        QTRY_COMPARE(fx->server().requestsTo(PostPath).size(), 1);
        QCOMPARE(fx->server().requestsTo(PostPath).constFirst().value("authToken"), tokenSent);
        QCOMPARE(fx->server().requestsTo(ScreenFixture::SignInPath).size(), 1);
        return;
    }
    // Still no token: Post signs in once more, and without a token sends nothing.
    QVERIFY(form->busySpin()->visible());
    // The second sign-in is pending, so the form looks busy although no round is on its way.
    QVERIFY(!form->b_post()->enabled());
    QTRY_COMPARE(fx->alerts(), QStringList({message}));
    // One sign-in from opening the form and one from the tap on Post.
    QCOMPARE(fx->server().requestsTo(ScreenFixture::SignInPath).size(), 2);
    // Nothing was sent, so the member may try again.
    QVERIFY(form->b_post()->enabled());
    QVERIFY(!form->busySpin()->visible());
    QVERIFY(fx->server().requestsTo(PostPath).isEmpty());
}

// Skips the open helper, because that would save a member. The button is enabled at once, as there
// is no sign-in to wait for.
void TestQuickPost::noSavedMember()
{
    fx->skipFirstDisplay();
    fx->app().start();
    fx->stack()->push(QStringLiteral("postascore_quick"), context("4", "2").toVariant());
    postascore_quick *form = fx->top<postascore_quick>();
    QVERIFY(form->b_post()->enabled());
    form->Step5();
    // Compared without waiting: the alert has to be there when Step5 returns, since no request is
    // involved.
    QCOMPARE(fx->alerts(), QStringList({"Credentials have not been saved."}));
    QVERIFY(form->b_post()->enabled());
    QVERIFY(fx->idle());
    // A short wait catches a request that would start late.
    QTest::qWait(50);
    QVERIFY(fx->server().requests().isEmpty());
}

void TestQuickPost::serverUnreachable()
{
    // The old fixture is destroyed before the new one is built. With the assignment alone, both
    // would exist for a moment.
    fx.reset();
    fx = std::make_unique<ScreenFixture>(ScreenFixture::Server::Unreachable);
    postascore_quick *form = open();
    typeScore(form, "87");
    form->Step5();
    // The round never reached the server.
    QTRY_COMPARE(fx->alerts(), QStringList({"No data connection."}));
    QVERIFY(!form->busySpin()->visible());
    // The button stays off after a failed connection too, unlike after a refusal.
    QVERIFY(!form->b_post()->enabled());
}

// Each answer comes 200 milliseconds late, which leaves room to go back first. The refused row
// expects the general sentence, not the server's own words.
void TestQuickPost::leavingWhilePosting_data()
{
    QTest::addColumn<TestServer::Answer>("answer");
    QTest::addColumn<QString>("message");
    QTest::newRow("recorded") << TestServer::reply(recorded(), 200, 200) << "Your score was posted.";
    QTest::newRow("refused") << TestServer::reply(R"({"ReturnNumber":0,"ReturnDescription":"No."})", 200, 200)
                             << "Your score was not posted.";
    QTest::newRow("not understood") << TestServer::reply("oops", 200, 200) << MsgMayBePosted;
    QTest::newRow("lost") << TestServer::drop(200) << MsgMayBePosted;
}

void TestQuickPost::leavingWhilePosting()
{
    QFETCH(TestServer::Answer, answer);
    QFETCH(QString, message);
    fx->server().script(PostPath, answer);
    postascore_quick *form = open();
    typeScore(form, "87");
    form->Step5();
    QVERIFY(fx->server().waitForRequests(1));
    // Going back only after the server has the request makes sure that the round is already on its
    // way.
    form->goBack();
    QCOMPARE(fx->stack()->names(), QStringList({"Default"}));

    // The round goes on, and its outcome reaches the member on the screen now shown.
    QTRY_COMPARE(fx->alerts(), QStringList({message}));
    QCOMPARE(fx->server().requestsTo(PostPath).size(), 1);
    // With the form gone there are no details to open, so even a recorded round is not fetched.
    QVERIFY(fx->server().requestsTo(ScoresPath).isEmpty());
}

// Here the post has been answered and only the score is outstanding, held back so that the form is
// still waiting when the member leaves.
void TestQuickPost::leavingWhileTheScoreIsFetched()
{
    fx->server().script(PostPath, TestServer::reply(recorded()));
    fx->server().script(ScoresPath, TestServer::hold());
    postascore_quick *form = open();
    typeScore(form, "87");
    form->Step5();
    QTRY_COMPARE(fx->server().requestsTo(ScoresPath).size(), 1);
    form->goBack();
    // The result is already known, so the message has to appear during goBack itself, without
    // waiting for the fetch.
    QCOMPARE(fx->alerts(), QStringList({"Your score was posted."}));
    QCOMPARE(fx->stack()->names(), QStringList({"Default"}));
}

QTEST_MAIN(TestQuickPost)
#include "tst_quickpost.moc"
