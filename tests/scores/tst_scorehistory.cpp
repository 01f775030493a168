// The way from the home screen into a golfer's handicap history, against the
// scripted server: the scores menu, the scoring history with its marks and
// general view, the revision history, and the records each hands the next.
#include "components/AlertList.h"
#include "components/MyPopUp.h"
#include "components/common/GolfFunctions.h"
#include "components/common/Records.h"
#include "views/Default.h"
#include "views/golfers/GolferRevision.h"
#include "views/golfers/GolferScores.h"
#include "views/scores/ScoreDetails.h"
#include "views/scores/ScoringHistory.h"
#include "ScreenFixture.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {

const QString kScoresPath = QStringLiteral("/golfers/includes/fetch_user_scores.asp");
const QString kRevisionsPath = QStringLiteral("/golfers/includes/fetch_user_revision.asp");

// A complete score as the server sends it, all members as text. Each entry in changes replaces the
// default of the same key or adds a new one, so a test names only what matters to it: score("103",
// {{"ScorePlayDate", "8/1/2026"}}) differs from the default in its id and date alone.
QJsonObject score(const QString &id, const QJsonObject &changes = {})
{
    QJsonObject s{{"ScoreID", id},
                  {"ScoreGrossScore", "88"},
                  {"ScoreESCScore", "86"},
                  {"ScoreCourseName", "Cedar Ridge - North"},
                  {"ScoreTeeBoxName", "White"},
                  {"ScorePlayDate", "9/14/2026"},
                  {"ScoreGeneralPlayDate", "9/2026"},
                  {"ScoreSlope", "128"},
                  {"ScoreRating", "70.9"},
                  {"ScoreDifferential", "15.1"},
                  {"ScorePlayType", "Home"},
                  {"ScoreIsHoleByHole", "False"},
                  {"ScoreHolesPlayed", "18"},
                  {"ScorePreviousID", ""},
                  {"ScoreIsHandicapScore", "True"},
                  {"ScoreIsUsedInCalc", "False"}};
    for (auto it = changes.begin(); it != changes.end(); ++it)
        s.insert(it.key(), it.value());
    return s;
}

QByteArray scores(const QJsonArray &list)
{
    return QJsonDocument(QJsonObject{{"Scores", list}}).toJson(QJsonDocument::Compact);
}

// Four scores: plain; edited and used in the calculation; not a handicap
// score; and one whose flags are missing.
QByteArray markedScores()
{
    // The members are removed, not emptied, so that this row shows what the screen makes of an
    // absent key.
    QJsonObject noFlags = score("104");
    noFlags.remove("ScoreIsHandicapScore");
    noFlags.remove("ScoreIsUsedInCalc");
    noFlags.remove("ScorePreviousID");
    return scores({score("101"),
                   score("102", {{"ScorePreviousID", "99"}, {"ScoreIsUsedInCalc", "True"}}),
                   score("103", {{"ScoreIsHandicapScore", "False"}, {"ScorePlayDate", "8/1/2026"}}),
                   noFlags});
}

// The first HandicapID is a number and the second a text, and the second revision has no
// HandicapSuffix, so both forms pass through the screen. The test class has a slot of the same
// name, which is why its methods write ::revisions() to reach this function.
QByteArray revisions()
{
    return R"({"Revisions":[{"HandicapID":5502,"HandicapValue":"12.4","EffectiveOn":"12/15/2026","HandicapSuffix":""},
                            {"HandicapID":"5501","HandicapValue":"+1.2","EffectiveOn":"12/1/2026"}]})";
}

// Reads one role of each row through the model's data(), the way a view does, so the tests check
// what is displayed and not just the records behind it.
QStringList column(const ResultList *list, int role)
{
    QStringList values;
    for (int row = 0; row < list->rowCount(); ++row)
        values << list->data(list->index(row), role).toString();
    return values;
}

} // namespace

// Each data row runs on a fixture of its own, since Qt Test calls init() and cleanup() around
// every one of them; scripted answers, settings and request counts therefore start anew. Within a
// test the order matters: settings and answers come first, then the screen is pushed, because it
// sends its request as it opens.
class TestScoreHistory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void homeOpensTheMenuOrTheHistory_data();
    void homeOpensTheMenuOrTheHistory();
    void menuPassesOnWhoseScores_data();
    void menuPassesOnWhoseScores();
    void historyRequestAndTitle_data();
    void historyRequestAndTitle();
    void marks();
    void generalView_data();
    void generalView();
    void brokenHistoryAnswers_data();
    void brokenHistoryAnswers();
    void historyFault();
    void historyKeepsItsPlace();
    void revisions();
    void brokenRevisionAnswers_data();
    void brokenRevisionAnswers();
    void revisionOpensItsScores_data();
    void revisionOpensItsScores();

private:
    // Opens the screen called name on a started app and waits for its list; defined below.
    template <typename T>
    T *push(const QString &name, const QVariant &record, const QString &path, const QByteArray &answer);

    std::unique_ptr<ScreenFixture> fx;
};

void TestScoreHistory::init()
{
    fx = std::make_unique<ScreenFixture>();
}

// Runs after a failed test as well, so the old app and server are gone before init() builds the
// next ones.
void TestScoreHistory::cleanup()
{
    fx.reset();
}

// Scripts the answer, starts the app, pushes the screen with its record and waits until its
// spinner is hidden. Null means that the push was refused or that a screen of another type is on
// top. With an empty path nothing is scripted here: the caller has done it already, as the tests
// with a dropped connection do, because this method can only wrap a body in an ordinary reply.
template <typename T>
T *TestScoreHistory::push(const QString &name, const QVariant &record, const QString &path,
                          const QByteArray &answer)
{
    if (!path.isEmpty())
        fx->server().script(path, TestServer::reply(answer));
    fx->skipFirstDisplay();
    fx->app().start();
    if (!fx->stack()->push(name, record))
        return nullptr;
    T *screen = fx->top<T>();
    // Running out of time is only a warning. The screen is still returned, and the caller's own
    // checks on the spinner, the alerts or the rows decide the test.
    if (screen && !QTest::qWaitFor([screen] { return !screen->busySpin()->visible(); }, 5000))
        qWarning("The list did not come.");
    return screen;
}

// The country alone decides which screen opens; the isRevision argument changes nothing in either
// country, which is why each country appears with both values.
void TestScoreHistory::homeOpensTheMenuOrTheHistory_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<int>("isRevision");
    QTest::addColumn<QString>("opened");
    QTest::newRow("handicap index") << "US" << 1 << "GolferScores";
    QTest::newRow("history") << "US" << 0 << "GolferScores";
    QTest::newRow("handicap index, CA") << "CA" << 1 << "ScoringHistory";
    QTest::newRow("history, CA") << "CA" << 0 << "ScoringHistory";
}

void TestScoreHistory::homeOpensTheMenuOrTheHistory()
{
    QFETCH(QString, country);
    QFETCH(int, isRevision);
    QFETCH(QString, opened);
    fx->saveMember();
    fx->setSetting("AppCountry", country);
    // Needed for CA, where the history opens at once and asks for its scores. In the US rows the
    // answer must stay unused.
    fx->server().script(kScoresPath, TestServer::reply(scores({score("101")})));
    fx->skipFirstDisplay();
    fx->app().start();
    fx->top<Default>()->click_ViewScores(isRevision);
    QCOMPARE(fx->stack()->current()->name(), opened);

    // The cast gives null for CA, where ScoringHistory is on top, so the else branch checks the
    // request of that screen.
    if (auto *menu = fx->top<GolferScores>()) {
        // Neither entry opens a list by itself; both choices are offered.
        QVERIFY(menu->b_recent()->visible());
        QVERIFY(menu->b_revision()->visible());
        QCOMPARE(menu->b_recent()->text(), QString("Recent Scores"));
        QCOMPARE(menu->b_revision()->text(), QString("Revision History"));
        QCOMPARE(menu->title(), QString("Handicap Lookup"));
        QCOMPARE(menu->subject().golferId, qint64(ScreenFixture::MemberID));
        QCOMPARE(menu->subject().general, 0);
        // Lets the event loop run for a moment, so that a request sent by mistake would have
        // arrived before the list is found empty.
        QTest::qWait(20);
        QVERIFY(fx->server().requests().isEmpty());
    } else {
        QVERIFY(fx->server().waitForRequests(1));
        // isRevision stays 0 even in the row that clicked with 1: without the menu, CA gets the
        // recent scores from both entries.
        QCOMPARE(fx->server().requestsTo(kScoresPath).value(0).rawQuery,
                 QString("userID=4711&isRevision=0&HandicapID="));
    }
}

// How the menu reads the record it is given. An id sent as text becomes a number, and one that is
// empty or not a number, such as "21x", becomes 0. A record without IsGeneral counts as the
// member's own view (0), but no record at all counts as the general one (1).
void TestScoreHistory::menuPassesOnWhoseScores_data()
{
    QTest::addColumn<QVariant>("context");
    QTest::addColumn<QString>("country");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<int>("general");
    QTest::newRow("own scores") << QVariant(QVariantMap{{"IndividualID", 4711}, {"IsGeneral", 0}, {"IsRevision", 1}})
                                << "US" << qint64(4711) << 0;
    QTest::newRow("looked-up golfer, id as text")
        << QVariant(QVariantMap{{"IndividualID", "2104001"}, {"IsGeneral", 1}}) << "US" << qint64(2104001) << 1;
    QTest::newRow("id not a number, no flag") << QVariant(QVariantMap{{"IndividualID", "21x"}}) << "US"
                                              << qint64(0) << 0;
    QTest::newRow("empty id") << QVariant(QVariantMap{{"IndividualID", ""}, {"IsGeneral", "1"}}) << "US"
                              << qint64(0) << 1;
    QTest::newRow("no context at all") << QVariant() << "US" << qint64(0) << 1;
    QTest::newRow("CA build") << QVariant(QVariantMap{{"IndividualID", 4711}, {"IsGeneral", 0}}) << "CA"
                              << qint64(4711) << 0;
}

// Opens both lists from one menu in turn and compares the record each receives. Only the record
// matters for the revision screen, so no answer is scripted for its address.
void TestScoreHistory::menuPassesOnWhoseScores()
{
    QFETCH(QVariant, context);
    QFETCH(QString, country);
    QFETCH(qint64, id);
    QFETCH(int, general);
    fx->setSetting("AppCountry", country);
    auto *menu = push<GolferScores>("GolferScores", context, kScoresPath, scores({}));
    QVERIFY(menu);
    QCOMPARE(menu->b_revision()->visible(), country != "CA");

    // Exactly these two keys: the IsRevision in the first data row must not travel on, or the
    // recent scores would be asked for as a revision.
    const QVariantMap expected{{"IndividualID", id}, {"IsGeneral", general}};
    menu->click_Recent();
    auto *history = fx->top<ScoringHistory>();
    QVERIFY(history);
    QCOMPARE(history->record().toMap(), expected);
    // Back to the menu, so that the second click starts from the same screen as the first.
    fx->stack()->pop();

    menu->click_Revision();
    // The hidden button's handler is called directly, and it too must open nothing in CA.
    if (country == "CA") {
        QCOMPARE(fx->top<GolferScores>(), menu);
    } else {
        auto *revisionScreen = fx->top<GolferRevision>();
        QVERIFY(revisionScreen);
        QCOMPARE(revisionScreen->record().toMap(), expected);
    }
}

// The record decides both the query and the heading. With IsRevision 1 the handicap id goes into
// the query and the heading names the revision; otherwise HandicapID stays empty and the heading
// is the one for recent scores, whatever else the record holds.
void TestScoreHistory::historyRequestAndTitle_data()
{
    QTest::addColumn<QVariant>("context");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("title");
    // The id is a double here, as a number read from JSON would be; it must reach the query as
    // 5502, without a fraction.
    const QVariantMap revision{{"IndividualID", "4711"},      {"IsGeneral", 0},
                               {"IsRevision", 1},             {"RevisionHandicapID", 5502.0},
                               {"RevisionHandicapValue", "+1.2"}, {"RevisionEffectiveOn", "12/15/2026"}};
    QTest::newRow("recent") << QVariant(QVariantMap{{"IndividualID", 4711}, {"IsGeneral", 0}}) << ""
                            << "userID=4711&isRevision=0&HandicapID=" << "Recent Scores";
    QTest::newRow("recent, French") << QVariant(QVariantMap{{"IndividualID", 4711}}) << "fr"
                                    << "userID=4711&isRevision=0&HandicapID=" << "Pointages récents";
    QTest::newRow("a revision") << QVariant(revision) << "" << "userID=4711&isRevision=1&HandicapID=5502"
                                << "Revision: 12/15/2026 (+1.2)";
    QTest::newRow("a revision, French") << QVariant(revision) << "fr"
                                        << "userID=4711&isRevision=1&HandicapID=5502"
                                        << "Révision: 12/15/2026 (+1.2)";
    QTest::newRow("IsRevision 0 sends no handicap id")
        << QVariant(QVariantMap{{"IndividualID", 4711}, {"IsRevision", "0"}, {"RevisionHandicapID", 5502}}) << ""
        << "userID=4711&isRevision=0&HandicapID=" << "Recent Scores";
    // The id must be percent-encoded: sent raw, "55&x=1" would end the HandicapID at 55 and add a
    // parameter x. The date and value are absent here, so the heading keeps its frame with nothing
    // in it, two blanks and empty brackets.
    QTest::newRow("handicap id with reserved characters")
        << QVariant(QVariantMap{{"IndividualID", 4711}, {"IsRevision", 1}, {"RevisionHandicapID", "55&x=1"}})
        << "" << "userID=4711&isRevision=1&HandicapID=55%26x%3D1" << "Revision:  ()";
    QTest::newRow("no context") << QVariant() << "" << "userID=0&isRevision=0&HandicapID=" << "Recent Scores";
}

// Language and translations are set before the push, as the heading is built when the screen
// opens. In the French revision row just the word "Revision" is translated; the date and the value
// follow unchanged.
void TestScoreHistory::historyRequestAndTitle()
{
    QFETCH(QVariant, context);
    QFETCH(QString, language);
    QFETCH(QString, query);
    QFETCH(QString, title);
    fx->setSetting("DefaultLanguage", language);
    fx->setTranslation("Recent Scores", "Pointages récents");
    fx->setTranslation("Revision", "Révision");
    auto *history = push<ScoringHistory>("ScoringHistory", context, kScoresPath, scores({}));
    QVERIFY(history);
    QCOMPARE(history->title(), QString("Scoring History"));
    QCOMPARE(fx->server().requestsTo(kScoresPath).size(), 1);
    QCOMPARE(fx->server().requestsTo(kScoresPath).value(0).rawQuery, query);
    QCOMPARE(history->l_pagetitle()->text(), title);
    // This list stays 25 below the stage height, while the revision list may use all of it.
    QCOMPARE(history->resultList().heightCap(), GolfFunctions::GetStageHeight(history) - 25);
}

// The four rows of markedScores() in their order, so index 1 is the edited score that counts,
// index 2 the one outside the handicap and index 3 the one without flags.
void TestScoreHistory::marks()
{
    auto *history = push<ScoringHistory>("ScoringHistory", QVariantMap{{"IndividualID", 4711}, {"IsGeneral", 0}},
                                         kScoresPath, markedScores());
    QVERIFY(history);
    RecordList<ScoreRow> &list = history->resultList();
    // Checks the list against the rules of Qt's item models, now and at each later change, and
    // reports a breach as a failure of this test.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(list.visible());
    QCOMPARE(column(&list, ScoreRow::EditedTagRole), (QStringList{"", "#", "", ""}));
    QCOMPARE(column(&list, ScoreRow::CalcRole), (QStringList{"", "*", "", ""}));
    // An absent ScoreIsHandicapScore is treated like "False", so the last row is marked as well.
    // For the other two marks above, an absent member means no mark.
    QCOMPARE(column(&list, ScoreRow::OOSRole), (QStringList{"", "", "redf", "redf"}));
    QCOMPARE(column(&list, ScoreRow::UseDateRole), (QStringList{"9/14/2026", "9/14/2026", "8/1/2026", "9/14/2026"}));
    QCOMPARE(column(&list, ScoreRow::CourseNameRole).value(0), QString("Cedar Ridge - North"));
    QCOMPARE(column(&list, ScoreRow::ScoreCaptionRole).value(3), QString("Score"));
    // Row 1 carries both marks, so its spoken text must name both in words; the signs "#" and "*"
    // are not part of it.
    QCOMPARE(column(&list, ScoreRow::SpokenRole).value(1),
             QString("9/14/2026, Cedar Ridge - North, score 88, differential 15.1, holes played 18, edited, "
                     "used in the handicap calculation"));
    QVERIFY(fx->alerts().isEmpty());
}

// For a looked-up golfer the list shows ScoreGeneralPlayDate, month and year, in place of the full
// date, and leaves the course name empty. The server's answer is the same in both rows; the
// difference comes from IsGeneral in the record.
void TestScoreHistory::generalView_data()
{
    QTest::addColumn<int>("general");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("course");
    QTest::newRow("own scores") << 0 << "9/14/2026" << "Cedar Ridge - North";
    QTest::newRow("looked-up golfer") << 1 << "9/2026" << "";
}

// Follows one score from the list into its details, to see that what the general view holds back
// does not reappear on the next screen.
void TestScoreHistory::generalView()
{
    QFETCH(int, general);
    QFETCH(QString, date);
    QFETCH(QString, course);
    auto *history = push<ScoringHistory>("ScoringHistory",
                                         QVariantMap{{"IndividualID", "2104001"}, {"IsGeneral", general}},
                                         kScoresPath, scores({score("101", {{"ScoreIsHoleByHole", "True"}})}));
    QVERIFY(history);
    QCOMPARE(column(&history->resultList(), ScoreRow::UseDateRole), QStringList{date});
    QCOMPARE(column(&history->resultList(), ScoreRow::CourseNameRole), QStringList{course});

    history->resultList().select(0);
    auto *details = fx->top<ScoreDetails>();
    QVERIFY(details);
    const ScoreDetailsRecord &r = details->detailsRecord();
    QCOMPARE(r.ScoreID, QString("101"));
    QCOMPARE(r.ScorePlayDate, date);
    // Both date members carry the date the list showed. In the general view that is "9/2026"
    // twice, so the exact day is not handed on.
    QCOMPARE(r.ScorePlayDateGen, date);
    QCOMPARE(r.ScoreCourseName, course);
    // Not in the server's answer: score() has no such member, so the value is added on the way to
    // the details.
    QCOMPARE(r.ScoreIsNew, QString("0"));
    QCOMPARE(r.ScoreIsHoleByHole, QString("True"));
    QCOMPARE(r.ScoreGrossScore, QString("88"));
    QCOMPARE(r.ScoreESCScore, QString("86"));
    QCOMPARE(r.ScoreTeeBoxName, QString("White"));
    QCOMPARE(r.ScoreSlope, QString("128"));
    QCOMPARE(r.ScoreRating, QString("70.9"));
    QCOMPARE(r.ScoreDifferential, QString("15.1"));
    QCOMPARE(r.ScorePlayType, QString("Home"));
    QCOMPARE(r.ScoreHolesPlayed, QString("18"));
    // An empty course name hides its field instead of leaving a blank one.
    QCOMPARE(details->ScoreCourseName()->visible(), !course.isEmpty());
}

// Only an answer that cannot be read as JSON raises the alert. Readable JSON without a usable
// "Scores" list counts as no scores and stays silent.
void TestScoreHistory::brokenHistoryAnswers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<bool>("alert");
    QTest::newRow("not JSON") << QByteArray("Service Unavailable") << QStringList{} << true;
    QTest::newRow("empty answer") << QByteArray() << QStringList{} << true;
    QTest::newRow("no Scores") << QByteArray(R"({"Results":[]})") << QStringList{} << false;
    QTest::newRow("empty Scores") << scores({}) << QStringList{} << false;
    QTest::newRow("Scores not a list") << QByteArray(R"({"Scores":{"ScoreID":"1"}})") << QStringList{} << false;
    QTest::newRow("ids as numbers and texts")
        << QByteArray(R"({"Scores":[{"ScoreID":101,"ScoreGrossScore":88},{"ScoreID":"102"}]})")
        << QStringList{"101", "102"} << false;
    // Five of the six entries are dropped: one without an id, a number, a null, and the ids "x"
    // and 0. The last has a valid id and stays, although its course is a list and its flag a
    // boolean: wrongly typed members do not cost a row its place.
    QTest::newRow("rows without an id, not objects, wrongly typed members")
        << QByteArray(R"({"Scores":[{"ScoreGrossScore":"88"},7,null,{"ScoreID":"x"},{"ScoreID":0},
                                    {"ScoreID":"103","ScoreCourseName":["a"],"ScoreIsUsedInCalc":true}]})")
        << QStringList{"103"} << false;
}

void TestScoreHistory::brokenHistoryAnswers()
{
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, ids);
    QFETCH(bool, alert);
    auto *history = push<ScoringHistory>("ScoringHistory", QVariantMap{{"IndividualID", 4711}}, kScoresPath, answer);
    QVERIFY(history);
    QVERIFY(!history->busySpin()->visible());
    QCOMPARE(fx->alerts(), alert ? QStringList{"No data connection."} : QStringList{});
    // The scoring history hides its list when no row is left, whether the answer was broken or
    // just empty.
    QCOMPARE(history->resultList().visible(), !ids.isEmpty());
    QStringList shown;
    for (const ScoreRow &row : history->resultList().rows())
        shown << row.score().ScoreID;
    QCOMPARE(shown, ids);
    // The heading depends on the record alone, so it is there even when the answer is useless.
    QCOMPARE(history->l_pagetitle()->text(), QString("Recent Scores"));
}

void TestScoreHistory::historyFault()
{
    // Scripted here and not through push(), whose path is left empty below; otherwise an ordinary
    // reply would be scripted too.
    fx->server().script(kScoresPath, TestServer::drop());
    auto *history = push<ScoringHistory>("ScoringHistory", QVariantMap{{"IndividualID", 4711}}, {}, {});
    QVERIFY(history);
    QCOMPARE(fx->alerts(), QStringList{"No data connection."});
    // The alert belongs to the list, whereas the revision screen gives its alert to "s_container".
    QCOMPARE(fx->app().alerts()->at(0)->owner(), QString("ResultList"));
    QVERIFY(!history->busySpin()->visible());
    QVERIFY(!history->resultList().visible());
}

// Opens a score's details from the middle of a long list and returns: the same screen object must
// come back with its rows, selection and scroll position, and without a new request.
void TestScoreHistory::historyKeepsItsPlace()
{
    QJsonArray many;
    for (int i = 1; i <= 30; ++i)
        many.append(score(QString::number(1000 + i)));
    auto *history = push<ScoringHistory>("ScoringHistory", QVariantMap{{"IndividualID", 4711}}, kScoresPath,
                                         scores(many));
    QVERIFY(history);
    // Set before the selection, so that the details open from a scrolled list and the position has
    // something to lose.
    history->resultList().setContentY(640);
    history->resultList().select(12);
    QVERIFY(fx->top<ScoreDetails>());
    fx->stack()->pop();

    QCOMPARE(fx->top<ScoringHistory>(), history);
    QCOMPARE(history->resultList().count(), 30);
    QCOMPARE(history->resultList().selectedIndex(), 12);
    QCOMPARE(history->resultList().contentY(), 640.0);
    // Time for a reload to reach the server, so that the count of one below means the return did
    // not ask again.
    QTest::qWait(20);
    QCOMPARE(fx->server().requestsTo(kScoresPath).size(), 1);

    // A tap beside the rows opens nothing.
    history->resultList().select(30);
    QCOMPARE(fx->top<ScoringHistory>(), history);
}

void TestScoreHistory::revisions()
{
    auto *screen = push<GolferRevision>("GolferRevision", QVariantMap{{"IndividualID", 4711}, {"IsGeneral", 0}},
                                        kRevisionsPath, ::revisions());
    QVERIFY(screen);
    QCOMPARE(screen->title(), QString("Revision History"));
    QCOMPARE(fx->server().requestsTo(kRevisionsPath).value(0).rawQuery, QString("isMobile=1&userID=4711"));
    RecordList<RevisionRecord> &list = screen->resultList();
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(list.visible());
    QCOMPARE(column(&list, RevisionRecord::EffectiveOnRole), (QStringList{"12/15/2026", "12/1/2026"}));
    QCOMPARE(column(&list, RevisionRecord::HandicapValueRole), (QStringList{"12.4", "+1.2"}));
    // The full stage height, without the 25 that the scoring history leaves free.
    QCOMPARE(list.heightCap(), GolfFunctions::GetStageHeight(screen));
    QVERIFY(!screen->busySpin()->visible());
    QVERIFY(fx->alerts().isEmpty());
}

// The same division as for the scores: a lost connection or unreadable text raises the alert,
// while JSON without a usable list does not. In the last answer the entries with no HandicapID or
// an empty one are dropped, as is the plain text; the id 77 stays despite its null date, and its
// numeric value 10.5 is shown as "10.5".
void TestScoreHistory::brokenRevisionAnswers_data()
{
    QTest::addColumn<TestServer::Answer>("answer");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<bool>("alert");
    QTest::newRow("connection dropped") << TestServer::drop() << QStringList{} << true;
    QTest::newRow("not JSON") << TestServer::reply("<html/>") << QStringList{} << true;
    QTest::newRow("no Revisions") << TestServer::reply("{}") << QStringList{} << false;
    QTest::newRow("empty Revisions") << TestServer::reply(R"({"Revisions":[]})") << QStringList{} << false;
    QTest::newRow("Revisions not a list") << TestServer::reply(R"({"Revisions":"none"})") << QStringList{} << false;
    QTest::newRow("rows without a handicap id, not objects")
        << TestServer::reply(R"({"Revisions":[{"HandicapValue":"9.9"},"x",{"HandicapID":"","HandicapValue":"8"},
                                             {"HandicapID":77,"HandicapValue":10.5,"EffectiveOn":null}]})")
        << QStringList{"10.5"} << false;
}

void TestScoreHistory::brokenRevisionAnswers()
{
    QFETCH(TestServer::Answer, answer);
    QFETCH(QStringList, values);
    QFETCH(bool, alert);
    // The data rows hold whole answers, dropped connections among them, so they are scripted here
    // and push() gets no path.
    fx->server().script(kRevisionsPath, answer);
    auto *screen = push<GolferRevision>("GolferRevision", QVariantMap{{"IndividualID", 4711}}, {}, {});
    QVERIFY(screen);
    QVERIFY(!screen->busySpin()->visible());
    QCOMPARE(fx->alerts(), alert ? QStringList{"No data connection."} : QStringList{});
    if (alert)
        QCOMPARE(fx->app().alerts()->at(0)->owner(), QString("s_container"));
    // Shown even when empty, unlike the scoring history.
    QCOMPARE(screen->resultList().visible(), !alert);
    QCOMPARE(column(&screen->resultList(), RevisionRecord::HandicapValueRole), values);
}

// IsGeneral has to survive two steps, from the revision list into the record for the history and
// from there into the rows.
void TestScoreHistory::revisionOpensItsScores_data()
{
    QTest::addColumn<int>("general");
    QTest::newRow("own revisions") << 0;
    QTest::newRow("looked-up golfer") << 1;
}

void TestScoreHistory::revisionOpensItsScores()
{
    QFETCH(int, general);
    // push() scripts just the revision list's address, so the answer for the screen opened from it
    // must be ready beforehand.
    fx->server().script(kScoresPath, TestServer::reply(scores({score("101")})));
    auto *screen = push<GolferRevision>("GolferRevision", QVariantMap{{"IndividualID", "4711"}, {"IsGeneral", general}},
                                        kRevisionsPath, ::revisions());
    QVERIFY(screen);
    // Row 1 is the revision whose id came as text, "5501", with the value "+1.2".
    screen->resultList().select(1);
    auto *history = fx->top<ScoringHistory>();
    QVERIFY(history);
    // The golfer's id came in as the text "4711" and goes on as a number, while the revision's id,
    // value and date keep the form the server gave them. IsRevision is set here, and it makes the
    // history send the id.
    const QVariantMap expected{{"IndividualID", qint64(4711)},    {"RevisionHandicapID", "5501"},
                               {"RevisionHandicapValue", "+1.2"}, {"RevisionEffectiveOn", "12/1/2026"},
                               {"IsRevision", 1},                 {"IsGeneral", general}};
    QCOMPARE(history->record().toMap(), expected);
    // push() waited for the revision list only; the scores are asked for after the selection, so
    // this request and its rows need waits of their own.
    QTRY_COMPARE(fx->server().requestsTo(kScoresPath).size(), 1);
    QCOMPARE(fx->server().requestsTo(kScoresPath).value(0).rawQuery,
             QString("userID=4711&isRevision=1&HandicapID=5501"));
    // The list becomes visible only once it has rows, so the course names can be read after this.
    QTRY_VERIFY(history->resultList().visible());
    QCOMPARE(history->l_pagetitle()->text(), QString("Revision: 12/1/2026 (+1.2)"));
    QCOMPARE(column(&history->resultList(), ScoreRow::CourseNameRole),
             QStringList{general ? "" : "Cedar Ridge - North"});

    // Back from the scores: the revisions as they were, asked for once.
    fx->stack()->pop();
    QCOMPARE(fx->top<GolferRevision>(), screen);
    QCOMPARE(screen->resultList().count(), 2);
    QCOMPARE(fx->server().requestsTo(kRevisionsPath).size(), 1);
}

QTEST_MAIN(TestScoreHistory)
#include "tst_scorehistory.moc"
