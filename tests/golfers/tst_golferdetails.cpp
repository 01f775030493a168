// A golfer's card against the scripted server: the request, the card's
// "N/A" rules, the title, every kind of answer, and the two ways on (the
// scores and the calculator) with what the card shows.
#include "components/common/Records.h"
#include "components/common/ScreenRegistry.h"
#include "views/Default.h"
#include "views/golfers/GolferDetails.h"
#include "ScreenFixture.h"

#include <QtTest>

namespace {

// Runs the golfer card on a fixture whose server answers are scripted, and compares what the
// screen shows, requests and pushes. A test scripts an answer for this path, calls open() to push
// the screen, waits until the answer has been handled, then reads the labels, the title, the
// alerts or the next push. The script has to be in place before open(), because pushing the screen
// is what sends the request. The fixture in fx is shared by init(), the helpers and the tests, and
// is renewed for each data row.
const QString kDetailsPath = QStringLiteral("/golfers/includes/fetch_user_detail.asp");

// The card of a looked-up golfer, members replaced as given (null: left out).
QByteArray cardAnswer(const QJsonObject &changes = {})
{
    QJsonObject all{{"UserProfileName", "Daniel Fairbanks"},
                    {"UserHandicapTypeName", "USGA Handicap Index"},
                    {"UserHandicapDisplay", "12.6"},
                    {"UserHandicapClubName", "Baker's Run Golf Club"},
                    {"UserHandicapRevisionDate", "10/15/2025"}};
    // insert() replaces the value of a key that is already there, so a change overrides the
    // default instead of adding a second member. A null goes in as a JSON null and is passed on to
    // details().
    for (auto it = changes.begin(); it != changes.end(); ++it)
        all.insert(it.key(), it.value());
    return ScreenFixture::details(all);
}

// Where a push went: the screen on top if it is built, or the refused push.
struct Push {
    QString name;
    QVariant record;
};

} // namespace

// QtTest runs each private slot as a test, except init(), cleanup() and the _data slots. A _data
// slot supplies the rows for the test of the same name, and init() and cleanup() run around each
// row, not just around each test.
class TestGolferDetails : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void request_data();
    void request();
    void card_data();
    void card();
    void titleUntilTheCardArrives();
    void answers_data();
    void answers();
    void scoringHistory_data();
    void scoringHistory();
    void calculator_data();
    void calculator();
    void calculatorBeforeTheCard();
    void frenchLabels();
    void backFromScoresShowsCardAsLeft();

private:
    GolferDetails *open(const QVariant &id = QVariant("2104001"));
    // Runs the action, which pushes the named screen from the card.
    Push pushFrom(GolferDetails *screen, const QString &expected, void (GolferDetails::*action)());

    // Made by init() and dropped by cleanup(), so requests, alerts and refused pushes counted in
    // one row don't include those of another.
    std::unique_ptr<ScreenFixture> fx;
};

// Scripts the full card as the default answer. A test that needs another one scripts the same path
// again before it calls open().
void TestGolferDetails::init()
{
    fx = std::make_unique<ScreenFixture>();
    fx->server().script(kDetailsPath, TestServer::reply(cardAnswer()));
}

void TestGolferDetails::cleanup()
{
    fx.reset();
}

// Starts the app and pushes the card on top, returning it without waiting for the answer. Anything
// the screen needs while it is being built or while it sends its request, such as translations or
// the scripted answer, must be set before this call.
GolferDetails *TestGolferDetails::open(const QVariant &id)
{
    fx->skipFirstDisplay();
    fx->app().start();
    fx->stack()->push("GolferDetails", id);
    return fx->top<GolferDetails>();
}

// Works with targets that have a screen and with those that don't. A target counts as built if the
// registry knows its name and has a make for it; then the push is read from the screen now on top.
// Otherwise the stack refuses it, and the push is read from the fixture's list of refusals.
Push TestGolferDetails::pushFrom(GolferDetails *screen, const QString &expected,
                                 void (GolferDetails::*action)())
{
    const ScreenInfo *info = ScreenRegistry::app().find(expected);
    // Decided before the action runs, because an expected refusal has to be announced before it
    // happens.
    const bool built = info && info->make;
    if (!built)
        ScreenFixture::expectRefusal(expected);
    (screen->*action)();
    // The last refusal is the one this action caused. An empty list means that the action pushed
    // nothing.
    if (!built)
        return fx->refused().isEmpty() ? Push{} : Push{fx->refused().last().name, fx->refused().last().record};
    Screen *top = fx->stack()->current();
    // If the card itself is still on top, no push took place, and its own name must not be
    // reported as the target.
    return top == screen ? Push{} : Push{top->name(), top->record()};
}

void TestGolferDetails::request_data()
{
    QTest::addColumn<QVariant>("id");
    QTest::addColumn<QString>("rawQuery"); // null: nothing is sent
    QTest::addColumn<QString>("userID");
    QTest::newRow("id as a number") << QVariant(qlonglong(2104001)) << "isMobile=1&userID=2104001"
                                    << "2104001";
    // The id must come out as plain digits. Formatting the double with six significant digits
    // would give 2.104e+06 instead.
    QTest::newRow("id as a double") << QVariant(2104001.0) << "isMobile=1&userID=2104001" << "2104001";
    QTest::newRow("id as a text") << QVariant("2104001") << "isMobile=1&userID=2104001" << "2104001";
    // The space becomes %20, the ampersand %26 and the plus %2B. Left as it is, the ampersand
    // would end the userID value and start another parameter, and a plus is often read as a space.
    // userID() still holds the unencoded text.
    QTest::newRow("id text percent-encoded") << QVariant("21 & 4+") << "isMobile=1&userID=21%20%26%204%2B"
                                             << "21 & 4+";
    // A missing id, an empty one and 0 all end as userID "0", and that value sends no request.
    QTest::newRow("no id") << QVariant() << QString() << "0";
    QTest::newRow("empty id") << QVariant("") << QString() << "0";
    QTest::newRow("id 0") << QVariant(0) << QString() << "0";
}

void TestGolferDetails::request()
{
    QFETCH(QVariant, id);
    QFETCH(QString, rawQuery);
    QFETCH(QString, userID);
    GolferDetails *screen = open(id);
    QVERIFY(screen);
    QCOMPARE(screen->userID(), userID);
    QVERIFY(!screen->Details()->visible());
    // Only a null string marks the rows that send nothing, so such a row must use QString() and
    // not "", which is empty but not null.
    if (rawQuery.isNull()) {
        QVERIFY(!screen->busySpin()->visible());
        // Lets the event loop run, so that a request sent by mistake has time to reach the server.
        // Without the wait the empty list would prove nothing.
        QTest::qWait(50);
        QVERIFY(fx->server().requests().isEmpty());
        QVERIFY(!screen->Details()->visible());
        return;
    }
    QVERIFY(screen->busySpin()->visible());
    QVERIFY(fx->server().waitForRequests(1));
    const TestServer::Request sent = fx->server().requests().first();
    QCOMPARE(sent.path, kDetailsPath);
    QCOMPARE(sent.rawQuery, rawQuery);
    QTRY_VERIFY(screen->Details()->visible());
    QVERIFY(!screen->busySpin()->visible());
}

void TestGolferDetails::card_data()
{
    QTest::addColumn<QJsonObject>("changes");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("handicap");
    QTest::addColumn<QString>("club");
    QTest::addColumn<QString>("revision");
    QTest::newRow("full card") << QJsonObject{} << "USGA Handicap Index" << "12.6" << "Baker's Run Golf Club"
                               << "10/15/2025";
    QTest::newRow("no handicap") << QJsonObject{{"UserHandicapDisplay", ""}} << "USGA Handicap Index"
                                 << "N/A" << "Baker's Run Golf Club" << "10/15/2025";
    QTest::newRow("no club, no revision")
        << QJsonObject{{"UserHandicapClubName", ""}, {"UserHandicapRevisionDate", ""}}
        << "USGA Handicap Index" << "12.6" << "N/A" << "N/A";
    // Three of the members fall back to "N/A", but the type has no such fallback and stays empty.
    QTest::newRow("members left out")
        << QJsonObject{{"UserHandicapTypeName", QJsonValue::Null}, {"UserHandicapDisplay", QJsonValue::Null},
                       {"UserHandicapClubName", QJsonValue::Null}, {"UserHandicapRevisionDate", QJsonValue::Null}}
        << "" << "N/A" << "N/A" << "N/A";
    QTest::newRow("empty type stays empty") << QJsonObject{{"UserHandicapTypeName", ""}} << "" << "12.6"
                                            << "Baker's Run Golf Club" << "10/15/2025";
    QTest::newRow("plus handicap, date as sent")
        << QJsonObject{{"UserHandicapDisplay", "+0.7"}, {"UserHandicapRevisionDate", "03/05/2013"}}
        << "USGA Handicap Index" << "+0.7" << "Baker's Run Golf Club" << "03/05/2013";
    // Only an empty value turns into "N/A"; any other text, such as "NH", is shown as sent.
    QTest::newRow("no handicap as NH") << QJsonObject{{"UserHandicapDisplay", "NH"}} << "USGA Handicap Index"
                                       << "NH" << "Baker's Run Golf Club" << "10/15/2025";
    // JSON numbers are accepted and shown as text: 12.5 becomes "12.5" and 1027 becomes "1027",
    // without decimals.
    QTest::newRow("numbers for texts")
        << QJsonObject{{"UserHandicapDisplay", 12.5}, {"UserHandicapClubName", 1027}}
        << "USGA Handicap Index" << "12.5" << "1027" << "10/15/2025";
    // An array or an object counts as an empty text, so the handicap shows "N/A" and the type
    // shows nothing.
    QTest::newRow("wrong kinds") << QJsonObject{{"UserHandicapDisplay", QJsonArray{1}},
                                                {"UserHandicapTypeName", QJsonObject{}}}
                                 << "" << "N/A" << "Baker's Run Golf Club" << "10/15/2025";
}

void TestGolferDetails::card()
{
    QFETCH(QJsonObject, changes);
    QFETCH(QString, type);
    QFETCH(QString, handicap);
    QFETCH(QString, club);
    QFETCH(QString, revision);
    fx->server().script(kDetailsPath, TestServer::reply(cardAnswer(changes)));
    GolferDetails *screen = open();
    QTRY_VERIFY(screen->Details()->visible());
    QVERIFY(!screen->busySpin()->visible());
    QCOMPARE(screen->Name()->text(), QString("Daniel Fairbanks"));
    QCOMPARE(screen->HandicapName()->text(), type);
    QCOMPARE(screen->HandicapNumber()->text(), handicap);
    QCOMPARE(screen->ClubName()->text(), club);
    QCOMPARE(screen->RevDate()->text(), revision);
    QVERIFY(fx->alerts().isEmpty());
}

void TestGolferDetails::titleUntilTheCardArrives()
{
    fx->server().script(kDetailsPath, TestServer::reply(cardAnswer(), 200, 150));
    GolferDetails *screen = open();
    // The title is a single space until the name is known, not an empty string.
    QCOMPARE(screen->title(), QString(" "));
    QVERIFY(fx->app().NavigationHome()->visible());
    QVERIFY(screen->backButton()->visible());
    // The spy is attached after open(), so it counts only what the answer changes. Exactly one
    // signal is expected, from " " to the golfer's name.
    QSignalSpy retitled(screen, &Screen::titleChanged);
    QTRY_VERIFY(screen->Details()->visible());
    QCOMPARE(screen->title(), QString("Daniel Fairbanks"));
    QCOMPARE(retitled.size(), 1);
    QVERIFY(fx->app().NavigationHome()->visible());
}

void TestGolferDetails::answers_data()
{
    QTest::addColumn<TestServer::Answer>("answer");
    QTest::addColumn<bool>("alert");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("title");
    // An empty name doesn't hide the card; only the title stays at its single space.
    QTest::newRow("profile name empty")
        << TestServer::reply(cardAnswer({{"UserProfileName", ""}})) << false << true << " ";
    // Valid JSON without a usable UserDetail leaves the card hidden but raises no alert. The alert
    // is kept for answers that can't be parsed and for requests that fail.
    QTest::newRow("no UserDetail element") << TestServer::reply(R"({"UserDetail":[]})") << false << false << " ";
    QTest::newRow("no UserDetail") << TestServer::reply("{}") << false << false << " ";
    QTest::newRow("UserDetail a text") << TestServer::reply(R"({"UserDetail":"x"})") << false << false << " ";
    // Only the first element counts. The valid object behind the 5 is not used in its place.
    QTest::newRow("first element no object")
        << TestServer::reply(R"({"UserDetail":[5,{"UserProfileName":"Second"}]})") << false << false << " ";
    QTest::newRow("not JSON") << TestServer::reply("Service Unavailable") << true << false << " ";
    QTest::newRow("empty answer") << TestServer::reply("") << true << false << " ";
    // The body is a complete card, so this row shows that the status 503 alone is enough to reject
    // the answer.
    QTest::newRow("server error") << TestServer::reply(cardAnswer(), 503) << true << false << " ";
    QTest::newRow("connection dropped") << TestServer::drop() << true << false << " ";
}

void TestGolferDetails::answers()
{
    QFETCH(TestServer::Answer, answer);
    QFETCH(bool, alert);
    QFETCH(bool, shown);
    QFETCH(QString, title);
    fx->server().script(kDetailsPath, answer);
    GolferDetails *screen = open();
    QVERIFY(fx->server().waitForRequests(1));
    // Waits for the fixture to be idle and not for the card, since in most rows the card never
    // becomes visible and such a wait would time out.
    QTRY_VERIFY(fx->idle());
    QVERIFY(!screen->busySpin()->visible());
    QCOMPARE(screen->Details()->visible(), shown);
    QCOMPARE(screen->title(), title);
    QCOMPARE(fx->alerts(), alert ? QStringList({"No data connection."}) : QStringList());
    if (alert)
        QCOMPARE(fx->app().alerts()->at(0)->owner(), QString("Details"));
}

void TestGolferDetails::scoringHistory_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<TestServer::Answer>("answer");
    QTest::addColumn<QString>("target");
    QTest::newRow("US build") << "US" << TestServer::reply(cardAnswer()) << "GolferScores";
    QTest::newRow("Canadian build") << "CA" << TestServer::reply(cardAnswer()) << "ScoringHistory";
    // The way on to the scores doesn't depend on the card: the record is built from the id, which
    // is known without an answer.
    QTest::newRow("after a failed request") << "US" << TestServer::drop() << "GolferScores";
}

void TestGolferDetails::scoringHistory()
{
    QFETCH(QString, country);
    QFETCH(TestServer::Answer, answer);
    QFETCH(QString, target);
    fx->server().script(kDetailsPath, answer);
    // The id goes in as a number here, while the record is expected to carry it as text.
    GolferDetails *screen = open(qlonglong(2104001));
    // Set when the card is already open, so the target has to follow the country in force when the
    // action runs.
    fx->setSetting("AppCountry", country);
    QVERIFY(fx->server().waitForRequests(1));
    QTRY_VERIFY(fx->idle());

    const Push push = pushFrom(screen, target, &GolferDetails::ShowScoreHistory);
    QCOMPARE(push.name, target);
    // The golfer's id as text, looked up through the search, and nothing else.
    QCOMPARE(push.record.toMap(), QVariantMap({{"IndividualID", "2104001"}, {"IsGeneral", 1}}));
}

void TestGolferDetails::calculator_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("handicap");
    QTest::newRow("an index") << "12.6" << "12.6";
    QTest::newRow("a plus index") << "+1.2" << "+1.2";
    // The calculator receives the text shown on the card, so an empty handicap is handed over as
    // "N/A" and not as "".
    QTest::newRow("no handicap") << "" << "N/A";
}

void TestGolferDetails::calculator()
{
    QFETCH(QString, display);
    QFETCH(QString, handicap);
    fx->server().script(kDetailsPath, TestServer::reply(cardAnswer({{"UserHandicapDisplay", display}})));
    GolferDetails *screen = open();
    QTRY_VERIFY(screen->Details()->visible());
    const Push push = pushFrom(screen, "CourseHandicapCalc", &GolferDetails::ShowHC);
    QCOMPARE(push.name, QString("CourseHandicapCalc"));
    QCOMPARE(push.record.toMap(), QVariantMap({{"Handicap", handicap}}));
}

void TestGolferDetails::calculatorBeforeTheCard()
{
    // The answer is held back, so the action runs while the request is still open.
    fx->server().script(kDetailsPath, TestServer::hold());
    GolferDetails *screen = open();
    QVERIFY(fx->server().waitForRequests(1));
    const Push push = pushFrom(screen, "CourseHandicapCalc", &GolferDetails::ShowHC);
    QCOMPARE(push.name, QString("CourseHandicapCalc"));
    // Compared with the label itself and not with a fixed text: whatever the card shows at that
    // moment is what the calculator must get.
    QCOMPARE(push.record.toMap(), QVariantMap({{"Handicap", screen->HandicapNumber()->text()}}));
}

void TestGolferDetails::frenchLabels()
{
    // Language and translations are set before open(), because the labels are compared right after
    // it, before the answer is waited for.
    fx->setSetting("DefaultLanguage", "fr");
    fx->setTranslation("View Scoring History", "Voir l'historique");
    fx->setTranslation("Calculate Course HCP", "Calculer le handicap");
    fx->setTranslation("Club", "Club de golf");
    GolferDetails *screen = open();
    QCOMPARE(screen->b_scoring()->text(), QString("Voir l'historique"));
    QCOMPARE(screen->b_calculate()->text(), QString("Calculer le handicap"));
    QCOMPARE(screen->l_club()->text(), QString("Club de golf"));
    // No translation was set for this label, so it keeps its English text.
    QCOMPARE(screen->l_revdate()->text(), QString("Revision Date"));
    QTRY_VERIFY(screen->Details()->visible());
    QCOMPARE(screen->title(), QString("Daniel Fairbanks")); // a name, never translated
}

void TestGolferDetails::backFromScoresShowsCardAsLeft()
{
    GolferDetails *screen = open();
    QTRY_VERIFY(screen->Details()->visible());
    const Push push = pushFrom(screen, "GolferScores", &GolferDetails::ShowScoreHistory);
    QCOMPARE(push.name, QString("GolferScores"));
    // If the push was refused, the card never left the top and there is nothing to go back from.
    if (fx->stack()->current() != screen)
        fx->stack()->current()->goBack();
    QCOMPARE(fx->top<GolferDetails>(), screen);
    QVERIFY(screen->Details()->visible());
    QCOMPARE(screen->title(), QString("Daniel Fairbanks"));
    // Coming back must not send a second request; the card keeps what the first answer gave it.
    QCOMPARE(fx->server().requestsTo(kDetailsPath).size(), 1); // fetched once per push
}

// The class with Q_OBJECT is defined in a .cpp, so the moc output has to be included after it for
// the test to link.
QTEST_MAIN(TestGolferDetails)
#include "tst_golferdetails.moc"
